#ifndef GAMES_UTJUEGOCONECTA4_H
#define GAMES_UTJUEGOCONECTA4_H

// Connect 4 on an upright board: a move is (column, 0) and the piece falls to
// the lowest empty cell; four in a line or a full board ends the game.

#include "games/Ujuegoenlinea.h"

// The board the program plays on; the rules take a board of any size.
constexpr unsigned COLUMNAS_CONECTA4 = 8;
constexpr unsigned FILAS_CONECTA4 = 6;
// The length of a winning line, on a board of any size.
constexpr unsigned EN_LINEA_CONECTA4 = 4;

class tJuegoConecta4 : public tJuegoEnLinea {
public:
    tJuegoConecta4(unsigned ancho, unsigned alto, Turno empieza);
    tJuegoConecta4(const tJuegoConecta4& otro) = default;

    void mover(Casilla c) override;
    bool esValido(Casilla c) override;
    tJuegoLogT2* clonar() override;
};

#endif
