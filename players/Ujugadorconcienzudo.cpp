/*
 * Runs one full tree search for the thorough move, refusing a finished game.
 */
#include "players/Ujugadorconcienzudo.h"

#include "support/Uerrores.h"

Casilla jugadaConcienzuda(tJuegoLogT2* juego, int nivel, FuncionEvaluacion evaluacion)
{
    if (juego->finalizado()) throw EJugador();
    ArbolJT2 arbol(juego, nivel, evaluacion);
    return arbol.mejorJugada();
}
