#ifndef APP_UFABRICA_H
#define APP_UFABRICA_H

// The table of games: one row per game the program plays, which the window,
// its menus and the saved games read. What a row holds that needs no window
// is here; how the window shows the game is its view row (app/Upresentacion.h).

#include <cstdint>
#include <vector>

#include "games/Utjuegologt2.h"
#include "players/Utjugadorautt2.h"

// The games' numbers, in the window and in a saved file.
constexpr std::uint8_t JUEGO_CONECTA4 = 1;
constexpr std::uint8_t JUEGO_3RAYA = 2;
constexpr std::uint8_t JUEGO_OTELO = 3;

// The kinds of opponent, in the window and in a saved file.
constexpr std::uint8_t JUGADOR_ALEATORIO = 1;
constexpr std::uint8_t JUGADOR_CONCIENZUDO = 2;

// The thorough opponent's levels: how many plies it looks ahead.
constexpr std::int8_t NIVEL_BAJO = 2;
constexpr std::int8_t NIVEL_MEDIO = 4;
constexpr std::int8_t NIVEL_ALTO = 6;
constexpr std::int8_t NIVELES[] = {NIVEL_BAJO, NIVEL_MEDIO, NIVEL_ALTO};

// One game: its number, its names, its rules and its two opponents.
struct FilaJuego {
    std::uint8_t numero;
    const char* nombre;        // in the window's caption and in messages: "Conecta 4"
    const char* opcionMenu;    // its item in the menu Juego, with its access key: "&Conecta 4"
    tJuegoLogT2* (*crearJuego)(Turno primero);       // a new starting position
    tJugadorAutT2* (*crearAleatorio)();              // the random opponent
    tJugadorAutT2* (*crearConcienzudo)(int nivel);   // the thorough one
};

// Every game, in the order of the menu Juego.
const std::vector<FilaJuego>& juegos();

// The row of game tipoJuego; null for a number no game has.
const FilaJuego* buscarJuego(std::uint8_t tipoJuego);

// Whether nivel is one of the thorough opponent's levels.
bool esNivel(int nivel);

// A new starting position of game tipoJuego with primero to move; null for an unknown game.
tJuegoLogT2* crearJuego(std::uint8_t tipoJuego, Turno primero);

// A new opponent for game tipoJuego of kind tipoJugador (nivel for the thorough
// one); null for an unknown game or kind.
tJugadorAutT2* crearJugador(std::uint8_t tipoJuego, std::uint8_t tipoJugador, int nivel);

#endif
