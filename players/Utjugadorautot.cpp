/*
 * Othello's random move and its evaluation. The random player passes only when no disc is valid.
 * evaluarOt weighs each disc by PESOS_OTELO: JUGADOR2's discs add their weight and JUGADOR1's
 * discs subtract it.
 */
#include "players/Utjugadorautot.h"

#include "games/Utjuegootelo.h"
#include "players/Usorteo.h"

namespace {

constexpr unsigned LADO = LADO_OTELO;

}  // namespace

// Symmetric, so [x][y] equals [y][x].
const int PESOS_OTELO[LADO_OTELO][LADO_OTELO] = {
    {50, -1, 5, 2, 2, 5, -1, 50},   {-1, -10, 1, 1, 1, 1, -10, -1}, {5, 1, 1, 1, 1, 1, 1, 5},
    {2, 1, 1, 0, 0, 1, 1, 2},       {2, 1, 1, 0, 0, 1, 1, 2},       {5, 1, 1, 1, 1, 1, 1, 5},
    {-1, -10, 1, 1, 1, 1, -10, -1}, {50, -1, 5, 2, 2, 5, -1, 50},
};

Casilla tJugAleaOt::elegirJugada(tJuegoLogT2* juego)
{
    sembrarDelReloj();
    bool hayDisco = false;
    // The scan stops at the first valid cell, and that cell also guarantees the draw loop below
    // can end.
    for (unsigned x = 0; x < LADO && !hayDisco; ++x)
        for (unsigned y = 0; y < LADO && !hayDisco; ++y) hayDisco = juego->esValido({x, y});
    if (!hayDisco) return {COLUMNA_PASAR, 0};
    // The pass column can be drawn, but a pass is refused while a disc is valid.
    Casilla c{};
    do {
        c.x = sortearBajo(juego->numColumnas());
        c.y = sortearBajo(juego->numFilas());
    } while (!juego->esValido(c));
    return c;
}

int evaluarOt(tJuegoLogT2* juego)
{
    const Tablero* t = juego->dameTablero();
    if (!t) return 0;
    int total = 0;
    for (unsigned x = 0; x < LADO; ++x) {
        for (unsigned y = 0; y < LADO; ++y) {
            // If leer leaves v untouched, the cell counts as empty.
            Turno v = NINGUNO;
            t->leer(x, y, v);
            // For example, a JUGADOR2 disc on (0,0) adds 50 and a JUGADOR1 disc on (1,1) removes
            // -10, giving 60.
            if (v == JUGADOR2) total += PESOS_OTELO[x][y];
            else if (v == JUGADOR1) total -= PESOS_OTELO[x][y];
        }
    }
    return total;
}
