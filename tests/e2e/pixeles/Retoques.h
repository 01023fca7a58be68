#ifndef TESTS_E2E_PIXELES_RETOQUES_H
#define TESTS_E2E_PIXELES_RETOQUES_H

// What the window tests do to a picture before reading it: cut a part out,
// enlarge it (smoothly for the OCR, in blocks as the program enlarges a
// picture it has no larger drawing of), turn it grey or black and white.

#include <cstdint>

#include "tests/e2e/pixeles/Foto.h"

// The part of the picture at (x, y) of that size, as much of it as lies
// inside the picture. Throws FotoIlegible when none does.
Foto recortar(const Foto& foto, int x, int y, int ancho, int alto);

// The picture n times as large, each new pixel interpolated between the four
// nearest of the picture (bilinear), as letters are read better.
Foto ampliar(const Foto& foto, int n);

// The picture n times as large, each pixel an n x n block of its colour.
Foto enBloques(const Foto& foto, int n);

// A pixel's lightness, from 0 (black) to 255 (white): the luma of its colour.
int gris(const std::uint8_t* rgb);

// Every pixel its lightness in the three channels.
Foto enGris(const Foto& foto);

// Every pixel white when its lightness is above that percent of white, black otherwise.
Foto umbral(const Foto& foto, int porciento);

// The smallest rectangle holding every pixel whose colour differs from the
// top left one's by more than that percent of full in some channel: what is
// drawn on a plain background. 0 x 0 when nothing is.
struct Recuadro {
    int x = 0, y = 0, ancho = 0, alto = 0;
};
Recuadro contenido(const Foto& foto, int porciento);

#endif
