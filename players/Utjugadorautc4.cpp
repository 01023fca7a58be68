/*
 * Connect 4's random move and its evaluation. The random player draws only a column and always
 * returns row 0 of it. evaluarC4 scores every window of four cells in a line, in the four
 * directions, with puntuarGrupo, and sums the scores into one total.
 */
#include "players/Utjugadorautc4.h"

#include "games/Utjuegoconecta4.h"
#include "players/Upuntuacion.h"
#include "players/Usorteo.h"

Casilla tJugAleaC4::elegirJugada(tJuegoLogT2* juego)
{
    sembrarDelReloj();
    const unsigned n = juego->numColumnas();
    unsigned x = sortearBajo(n);
    // A full column would come back at once from the same second's seed:
    // draw on from the same stream until an open one turns up.
    if (hayCasillaValida(*juego))
        while (!juego->esValido({x, 0})) x = sortearBajo(n);
    // When no column is open, the first draw comes back unchecked.
    return {x, 0};
}

void puntuarVentana(int& total, Turno a, Turno b, Turno c, Turno d)
{
    puntuarGrupo(total, {a, b, c, d});
}

int evaluarC4(tJuegoLogT2* juego)
{
    const Tablero* t = juego->dameTablero();
    // With no board, the position counts as even.
    if (!t) return 0;
    auto celda = [t](unsigned x, unsigned y) { return leerCelda(*t, x, y); };
    static_assert(EN_LINEA_CONECTA4 == 4, "a line of the game is the four cells puntuarVentana scores");
    const unsigned nc = t->numColumnas();
    const unsigned nf = t->numFilas();
    int total = 0;
    // Each loop starts its end index at 3, so y - 3 and x - 3 never drop below 0. For example, 6
    // rows give y = 3, 4 and 5, which is three vertical windows per column.
    for (unsigned x = 0; x < nc; ++x)  // vertical
        for (unsigned y = 3; y < nf; ++y)
            puntuarVentana(total, celda(x, y - 3), celda(x, y - 2), celda(x, y - 1), celda(x, y));
    for (unsigned x = 3; x < nc; ++x)  // horizontal
        for (unsigned y = 0; y < nf; ++y)
            puntuarVentana(total, celda(x - 3, y), celda(x - 2, y), celda(x - 1, y), celda(x, y));
    // Here y falls by one for each step of x.
    for (unsigned x = 3; x < nc; ++x)  // rising diagonal
        for (unsigned y = 3; y < nf; ++y)
            puntuarVentana(total, celda(x - 3, y), celda(x - 2, y - 1), celda(x - 1, y - 2), celda(x, y - 3));
    // Here x and y grow together.
    for (unsigned x = 3; x < nc; ++x)  // falling diagonal
        for (unsigned y = 3; y < nf; ++y)
            puntuarVentana(total, celda(x - 3, y - 3), celda(x - 2, y - 2), celda(x - 1, y - 1), celda(x, y));
    return total;
}
