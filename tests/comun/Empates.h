#ifndef TESTS_COMUN_EMPATES_H
#define TESTS_COMUN_EMPATES_H

// Whole games that fill the board without a line, from the first move.

#include <cstddef>
#include <vector>

#include "games/Utjuegologt2.h"

// Tic-tac-toe: X O X / X O O / O X X, nine moves and no line.
inline std::vector<Casilla> tresEnRayaSinLinea()
{
    return {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}, {2, 1}, {1, 2}, {0, 2}, {2, 2}};
}

// Connect 4 on an ancho by alto board, filled with no four in a line: the
// colour of (x, y) follows (x / 2 + y) % 2, and the rows fill from the bottom.
inline std::vector<Casilla> conecta4SinLinea(unsigned ancho = 8, unsigned alto = 6)
{
    std::vector<Casilla> v;
    for (unsigned y = alto; y-- > 0;) {
        std::vector<unsigned> primero, segundo;
        for (unsigned x = 0; x < ancho; ++x) ((x / 2 + y) % 2 == 0 ? primero : segundo).push_back(x);
        for (std::size_t i = 0; i < primero.size(); ++i) {
            v.push_back({primero[i], 0});
            v.push_back({segundo[i], 0});
        }
    }
    return v;
}

#endif
