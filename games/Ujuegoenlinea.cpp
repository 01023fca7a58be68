/*
 * Decides the end of a line game by scanning the whole board for enLinea equal pieces, and counts
 * empty cells so that a full board ends it too. ocupar writes the piece, counts the cell down and
 * calls terminarMovimiento, which asks finJuego and passes the turn only when the game goes on.
 */
#include "games/Ujuegoenlinea.h"

namespace {

Turno celda(const Tablero& t, unsigned x, unsigned y)
{
    // v starts as NINGUNO, so a read that does not set it counts as an empty cell.
    Turno v = NINGUNO;
    t.leer(x, y, v);
    return v;
}

// Whether the n cells starting at (x, y) and stepping (dx, dy) hold the same piece.
bool linea(const Tablero& t, unsigned n, unsigned x, unsigned y, int dx, int dy)
{
    const Turno primero = celda(t, x, y);
    if (primero == NINGUNO) return false;
    for (unsigned k = 1; k < n; ++k)
        if (celda(t, x + dx * static_cast<int>(k), y + dy * static_cast<int>(k)) != primero) return false;
    return true;
}

}  // namespace

tJuegoEnLinea::tJuegoEnLinea(unsigned ancho, unsigned alto, unsigned enLinea, Turno empieza)
    : tJuegoLogT2(ancho, alto, empieza), enLinea(enLinea), libres(static_cast<std::int32_t>(ancho * alto))
{
}

void tJuegoEnLinea::ocupar(Casilla c)
{
    tablero->escribir(c.x, c.y, turno);
    --libres;
    terminarMovimiento();
}

bool tJuegoEnLinea::finJuego()
{
    // fin is the value terminarMovimiento last stored.
    if (libres <= 0 || fin) return true;
    return hayLinea();
}

bool tJuegoEnLinea::empate() { return finJuego() && !hayLinea(); }

bool tJuegoEnLinea::hayLinea() const
{
    if (!tablero || enLinea == 0) return false;
    const Tablero& t = *tablero;
    const unsigned w = t.numColumnas();
    const unsigned h = t.numFilas();
    // Starting each loop at d keeps x - d and y - d from wrapping below zero; a board smaller than
    // the line runs no loop. On 3 by 3 with a line of 3, columns are tried only from row 0.
    const unsigned d = enLinea - 1;
    for (unsigned x = 0; x < w; ++x)  // vertical
        for (unsigned y = d; y < h; ++y)
            if (linea(t, enLinea, x, y - d, 0, 1)) return true;
    for (unsigned y = 0; y < h; ++y)  // horizontal
        for (unsigned x = d; x < w; ++x)
            if (linea(t, enLinea, x - d, y, 1, 0)) return true;
    for (unsigned x = d; x < w; ++x)  // rising diagonal, from its lower-left end
        for (unsigned y = d; y < h; ++y)
            if (linea(t, enLinea, x - d, y, 1, -1)) return true;
    for (unsigned x = d; x < w; ++x)  // falling diagonal, from its upper-left end
        for (unsigned y = d; y < h; ++y)
            if (linea(t, enLinea, x - d, y - d, 1, 1)) return true;
    return false;
}
