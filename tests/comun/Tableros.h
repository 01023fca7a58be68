#ifndef TESTS_COMUN_TABLEROS_H
#define TESTS_COMUN_TABLEROS_H

// A game's board as tests look at it: one cell, every cell, and the board as text.

#include <string>
#include <vector>

#include "games/Utjuegologt2.h"

// The content of cell (x, y); NINGUNO outside the board.
inline Turno celda(const tJuegoLogT2& juego, unsigned x, unsigned y)
{
    Turno v = NINGUNO;
    juego.dameTablero()->leer(x, y, v);
    return v;
}

// Every cell of the board, row by row from the top.
inline std::vector<Turno> celdas(const tJuegoLogT2& juego)
{
    std::vector<Turno> v;
    for (unsigned y = 0; y < juego.numFilas(); ++y)
        for (unsigned x = 0; x < juego.numColumnas(); ++x) v.push_back(celda(juego, x, y));
    return v;
}

// The board as text, one line per row from the top: '.' an empty cell, uno a
// piece of JUGADOR1 and dos one of JUGADOR2.
inline std::string textoTablero(const tJuegoLogT2& juego, char uno, char dos)
{
    std::string s;
    for (unsigned y = 0; y < juego.numFilas(); ++y) {
        for (unsigned x = 0; x < juego.numColumnas(); ++x) {
            const Turno v = celda(juego, x, y);
            s += v == JUGADOR1 ? uno : v == JUGADOR2 ? dos : '.';
        }
        s += '\n';
    }
    return s;
}

#endif
