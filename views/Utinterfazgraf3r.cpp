/*
 * Draws the Tic-tac-toe status line and cells, then the mark over them.
 */
#include "views/Utinterfazgraf3r.h"

void tInterfazGraf3R::dibujar(tJuegoLogT2* juego)
{
    if (!juego)
        return;
    dibujarComun(*juego, PUNTOS, FICHAS_3RAYA);
    dibujarMarca();
}
