#ifndef PLAYERS_UJUGADORCONCIENZUDO_H
#define PLAYERS_UJUGADORCONCIENZUDO_H

// The thorough opponent of every game: one search (ArbolJT2), which each
// game's thorough player runs with its own evaluation.

#include "players/Utarboljt2.h"
#include "players/Utjugadorautt2.h"

// The thorough move in juego: the game tree searched nivel plies deep and
// valued with evaluacion. EJugador "Error de jugador." for a finished game
// or when there is no move.
Casilla jugadaConcienzuda(tJuegoLogT2* juego, int nivel, FuncionEvaluacion evaluacion);

// A thorough opponent among a game's opponents (Familia, derived from
// tJugadorAutT2) that values positions with evaluar.
template <class Familia, FuncionEvaluacion evaluar>
class tJugadorConcienzudo : public Familia {
public:
    explicit tJugadorConcienzudo(int nivel) : nivel(nivel) {}
    Casilla elegirJugada(tJuegoLogT2* juego) override { return jugadaConcienzuda(juego, nivel, evaluar); }

private:
    int nivel;
};

#endif
