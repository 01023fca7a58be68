#ifndef TOOLS_FICHAS_H
#define TOOLS_FICHAS_H

// The piece pictures of the views' catalogue (views/CatalogoFichas.h), drawn
// from code. A is the person's piece, B the computer's, N an empty cell;
// Othello's further picture is the pass button.

#include <string>
#include <vector>

#include "tools/Raster.h"

struct Ficha {
    std::string nombre;  // the file name the program loads
    Raster (*dibujo)(int escala);
    int escala;          // 1, or how many times as large as its cell it is drawn

    Raster dibujar() const { return dibujo(escala); }
};

// Every picture of the catalogue, in its order, then all of them again at
// each larger size, up to ESCALA_MAXIMA times.
const std::vector<Ficha>& fichas();

#endif
