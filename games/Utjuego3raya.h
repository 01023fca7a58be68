#ifndef GAMES_UTJUEGO3RAYA_H
#define GAMES_UTJUEGO3RAYA_H

// Tic-tac-toe on a 3 by 3 board: a line of three or a full board ends it.

#include "games/Ujuegoenlinea.h"

// The board is LADO_3RAYA by LADO_3RAYA cells, and a line is that long.
constexpr unsigned LADO_3RAYA = 3;

class tJuego3Raya : public tJuegoEnLinea {
public:
    explicit tJuego3Raya(Turno empieza);
    tJuego3Raya(const tJuego3Raya& otro) = default;

    void mover(Casilla c) override;
    bool esValido(Casilla c) override;
    tJuegoLogT2* clonar() override;
};

#endif
