#include "players/Utjugadoraut3r.h"

#include "games/Utjuego3raya.h"
#include "players/Upuntuacion.h"
#include "players/Usorteo.h"

Casilla tJugAlea3R::elegirJugada(tJuegoLogT2* juego)
{
    sembrarDelReloj();
    const unsigned nc = juego->numColumnas();
    const unsigned nf = juego->numFilas();
    unsigned x = sortearBajo(nc);
    unsigned y = sortearBajo(nf);
    // An occupied cell would come back at once from the same second's seed:
    // draw on from the same stream until a free one turns up.
    if (hayCasillaValida(*juego)) {
        while (!juego->esValido({x, y})) {
            x = sortearBajo(nc);
            y = sortearBajo(nf);
        }
    }
    return {x, y};
}

void puntuarLinea(int& total, Turno a, Turno b, Turno c)
{
    puntuarGrupo(total, {a, b, c});
}

int evaluar3R(tJuegoLogT2* juego)
{
    const Tablero* t = juego->dameTablero();
    if (!t) return 0;
    auto celda = [t](unsigned x, unsigned y) { return leerCelda(*t, x, y); };
    static_assert(LADO_3RAYA == 3, "a line of the board is the three cells puntuarLinea scores");
    constexpr unsigned M = LADO_3RAYA / 2, U = LADO_3RAYA - 1;  // the middle and the last column or row
    int total = 0;
    for (unsigned i = 0; i < LADO_3RAYA; ++i) {
        puntuarLinea(total, celda(i, 0), celda(i, M), celda(i, U));  // column
        puntuarLinea(total, celda(0, i), celda(M, i), celda(U, i));  // row
    }
    puntuarLinea(total, celda(0, 0), celda(M, M), celda(U, U));
    puntuarLinea(total, celda(0, U), celda(M, M), celda(U, 0));
    return total;
}
