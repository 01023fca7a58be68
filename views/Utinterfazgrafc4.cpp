/*
 * Draws the Connect 4 status line and cells, then the mark over them.
 */
#include "views/Utinterfazgrafc4.h"

void tInterfazGrafC4::dibujar(tJuegoLogT2* juego)
{
    if (!juego)
        return;
    dibujarComun(*juego, PUNTOS, FICHAS_CONECTA4);
    dibujarMarca();
}
