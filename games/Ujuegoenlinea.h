#ifndef GAMES_UJUEGOENLINEA_H
#define GAMES_UJUEGOENLINEA_H

// The end of a line game (Tic-tac-toe, Connect 4): a line of enLinea equal
// pieces in a column, a row or a diagonal wins, and a board filled without
// one is a draw.

#include <cstdint>

#include "games/Utjuegologt2.h"

class tJuegoEnLinea : public tJuegoLogT2 {
public:
    bool finJuego() override;
    // A full board ends the game too, so a draw is an ended game without a line.
    bool empate() override;

protected:
    tJuegoEnLinea(unsigned ancho, unsigned alto, unsigned enLinea, Turno empieza);
    tJuegoEnLinea(const tJuegoEnLinea& otro) = default;

    // Puts the piece of turno on the empty cell c, and ends the move.
    void ocupar(Casilla c);

private:
    // Whether enLinea equal pieces stand in a column, a row or a diagonal.
    bool hayLinea() const;

    unsigned enLinea;
    std::int32_t libres;  // empty cells left
};

#endif
