/*
 * Connect 4 moves: a move names a column in row 0, is valid while that column's top cell is empty,
 * and drops the piece onto the lowest empty cell.
 */
#include "games/Utjuegoconecta4.h"

#include "support/Uerrores.h"

namespace {

const char* const MENSAJE_COLUMNA_LLENA = "Error de juego: La columna esta llena.";

}  // namespace

tJuegoConecta4::tJuegoConecta4(unsigned ancho, unsigned alto, Turno empieza)
    : tJuegoEnLinea(ancho, alto, EN_LINEA_CONECTA4, empieza)
{
}

bool tJuegoConecta4::esValido(Casilla c)
{
    // arriba starts as JUGADOR1, so a column leer cannot read counts as full.
    Turno arriba = JUGADOR1;
    return tablero && c.y == 0 && tablero->leer(c.x, 0, arriba) && arriba == NINGUNO;
}

void tJuegoConecta4::mover(Casilla c)
{
    if (!tablero || !esValido(c)) throw EJuego(MENSAJE_COLUMNA_LLENA);
    // The scan starts at the bottom row and climbs past taken cells.
    unsigned y = tablero->numFilas() - 1;
    Turno v = JUGADOR1;
    while (tablero->leer(c.x, y, v) && v != NINGUNO) --y;  // the top cell is empty, so this stops
    ocupar({c.x, y});
}

tJuegoLogT2* tJuegoConecta4::clonar() { return new tJuegoConecta4(*this); }
