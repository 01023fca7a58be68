/*
 * Maps each game number to the functions that build its starting position and its two opponents,
 * each returned object freshly allocated with new for the caller to own. The rows are kept in one
 * static table, which buscarJuego searches in order. crearJuego and crearJugador look a row up
 * first and give null when the number has no row.
 */
#include "app/Ufabrica.h"

#include <algorithm>
#include <iterator>

#include "games/Utjuego3raya.h"
#include "games/Utjuegoconecta4.h"
#include "games/Utjuegootelo.h"
#include "players/Utjugadoraut3r.h"
#include "players/Utjugadorautc4.h"
#include "players/Utjugadorautot.h"

namespace {

template <class Juego>
tJuegoLogT2* nuevoJuego(Turno primero)
{
    return new Juego(primero);
}

// Connect 4 takes its board's columns and rows as well as the first side, so it cannot use
// nuevoJuego.
tJuegoLogT2* nuevoConecta4(Turno primero) { return new tJuegoConecta4(COLUMNAS_CONECTA4, FILAS_CONECTA4, primero); }

template <class Jugador>
tJugadorAutT2* nuevoAleatorio()
{
    return new Jugador;
}

template <class Jugador>
tJugadorAutT2* nuevoConcienzudo(int nivel)
{
    return new Jugador(nivel);
}

}  // namespace

const std::vector<FilaJuego>& juegos()
{
    // Built once, on the first call; the row pointers that buscarJuego returns point into it and
    // stay valid until the program ends.
    static const std::vector<FilaJuego> tabla = {
        {JUEGO_CONECTA4, "Conecta 4", "&Conecta 4", nuevoConecta4, nuevoAleatorio<tJugAleaC4>,
         nuevoConcienzudo<tJugConzC4>},
        {JUEGO_3RAYA, "Tres en Raya", "&Tres en Raya", nuevoJuego<tJuego3Raya>, nuevoAleatorio<tJugAlea3R>,
         nuevoConcienzudo<tJugConz3R>},
        {JUEGO_OTELO, "Otelo", "&Otello", nuevoJuego<tJuegoOtelo>, nuevoAleatorio<tJugAleaOt>,
         nuevoConcienzudo<tJugConzOt>},
    };
    return tabla;
}

const FilaJuego* buscarJuego(std::uint8_t tipoJuego)
{
    for (const FilaJuego& fila : juegos())
        if (fila.numero == tipoJuego) return &fila;
    return nullptr;
}

// Example: 4 is a level and gives true; 3 or 0 gives false.
bool esNivel(int nivel) { return std::find(std::begin(NIVELES), std::end(NIVELES), nivel) != std::end(NIVELES); }

tJuegoLogT2* crearJuego(std::uint8_t tipoJuego, Turno primero)
{
    const FilaJuego* fila = buscarJuego(tipoJuego);
    return fila ? fila->crearJuego(primero) : nullptr;
}

tJugadorAutT2* crearJugador(std::uint8_t tipoJuego, std::uint8_t tipoJugador, int nivel)
{
    const FilaJuego* fila = buscarJuego(tipoJuego);
    if (!fila) return nullptr;
    switch (tipoJugador) {
    case JUGADOR_ALEATORIO: return fila->crearAleatorio();
    // nivel reaches the thorough opponent unchecked here.
    case JUGADOR_CONCIENZUDO: return fila->crearConcienzudo(nivel);
    default: return nullptr;
    }
}
