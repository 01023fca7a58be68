/*
 * Tic-tac-toe moves: a move is valid only on an empty cell, and mover hands it to ocupar.
 */
#include "games/Utjuego3raya.h"

#include "support/Uerrores.h"

tJuego3Raya::tJuego3Raya(Turno empieza) : tJuegoEnLinea(LADO_3RAYA, LADO_3RAYA, LADO_3RAYA, empieza) {}

bool tJuego3Raya::esValido(Casilla c)
{
    // v starts as JUGADOR1, so a cell leer cannot read is not taken for empty.
    Turno v = JUGADOR1;
    return tablero && tablero->leer(c.x, c.y, v) && v == NINGUNO;
}

void tJuego3Raya::mover(Casilla c)
{
    if (!tablero || !esValido(c)) throw EJuego();
    ocupar(c);
}

tJuegoLogT2* tJuego3Raya::clonar() { return new tJuego3Raya(*this); }
