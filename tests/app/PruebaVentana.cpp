/*
 * Shared helpers for the window tests. They cover inspecting a window's history and windows, a
 * scripted opponent, a failing view and the clicks and key presses that play moves. They also hold
 * the catalogue of finished matches that parameterised tests replay. The test window wraps the
 * real view or opponent only when falloInterfaz or guionOrdenador is set before a match is
 * created, and each wrapper deletes the object it wraps. partidasTerminadas builds its table once
 * and hands out the same reference on every call.
 */
#include "tests/app/PruebaVentana.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/Ufabrica.h"
#include "support/Uerrores.h"
#include "tests/comun/Empates.h"
#include "tests/comun/Tableros.h"

// Uses the history's own cursor, leaving it where the walk ended; hence the non-const window.
std::vector<Casilla> InspectorTForm1::historial(TForm1& f)
{
    std::vector<Casilla> v;
    Casilla c{};
    f.historial.iniciar();
    while (f.historial.dameActual(c)) {
        v.push_back(c);
        f.historial.siguiente();
    }
    return v;
}

std::vector<TForm1*> InspectorTForm1::ventanas(const TForm1& f)
{
    std::vector<TForm1*> v;
    for (unsigned i = 0; i < f.ventanas.longitud(); ++i) v.push_back(f.ventanas[i]);
    return v;
}

JugadaGuion en(unsigned x, unsigned y) { return {JugadaGuion::Tipo::CASILLA, {x, y}}; }

// A scripted entry is consumed even when it throws, so the next call reads the following entry.
Casilla JugadorGuionado::elegirJugada(tJuegoLogT2* juego)
{
    if (guion.empty()) return real->elegirJugada(juego);
    const JugadaGuion j = guion.front();
    guion.pop_front();
    if (j.tipo == JugadaGuion::Tipo::EJUGADOR) throw EJugador();
    return j.casilla;
}

tInterfazGrafT2* VentanaPrueba::crearInterfaz()
{
    tInterfazGrafT2* real = TForm1::crearInterfaz();
    // The wrapper calls fallo only from indiceX, so the failure comes when a click is mapped to a
    // column.
    if (!falloInterfaz) return real;
    return new InterfazQueFalla(real, falloInterfaz);
}

tJugadorAutT2* VentanaPrueba::crearJugadorPartida()
{
    tJugadorAutT2* real = TForm1::crearJugadorPartida();
    // guionOrdenador is copied into the wrapper, not emptied, so each match created while it is
    // set replays it from the start.
    if (guionOrdenador.empty()) return real;
    return new JugadorGuionado(guionOrdenador, real);
}

std::string dibujo(const tJuegoLogT2& juego) { return textoTablero(juego, 'A', 'B'); }

namespace {
// The cell side of each game's view.
unsigned ladoCasilla(int tipoJuego)
{
    switch (tipoJuego) {
    case JUEGO_3RAYA: return 150;
    case JUEGO_OTELO: return 41;
    default: return 50;
    }
}
}  // namespace

void pulsarCasilla(TForm1& f, Casilla c)
{
    const unsigned lado = ladoCasilla(InspectorTForm1::tipoJuego(f));
    // Othello's odd side rounds the half down to 20: cell (5, 3) is the point (225, 143).
    simulacion::soltarRaton(f, static_cast<int>(c.x * lado + lado / 2), static_cast<int>(c.y * lado + lado / 2));
}

Casilla primeraJugadaValida(tJuegoLogT2& juego)
{
    // Column by column, so Connect 4 gets the leftmost open column; when none is legal, the test
    // is marked failed and (0, 0) is returned so the caller can go on.
    for (unsigned x = 0; x < juego.numColumnas(); ++x) {
        for (unsigned y = 0; y < juego.numFilas(); ++y) {
            if (juego.probar({x, y})) return {x, y};
        }
    }
    ADD_FAILURE() << "no legal move in\n" << dibujo(juego);
    return {0, 0};
}

int jugarHastaElFinal(TForm1& f, int maxJugadas)
{
    int clics = 0;
    for (; clics < maxJugadas; ++clics) {
        // Fetched on every click, since a click can make the computer answer; the loop also stops
        // on the computer's turn.
        tJuegoLogT2* juego = InspectorTForm1::juegoActual(f);
        if (juego->finJuego() || juego->dameTurno() != JUGADOR1) break;
        pulsarCasilla(f, primeraJugadaValida(*juego));
    }
    return clics;
}

void llevarMarcaA(TForm1& f, Casilla c)
{
    tJuegoLogT2* juego = InspectorTForm1::juegoActual(f);
    const unsigned pasos = juego->numColumnas() + juego->numFilas();
    // pasos + 1 pairs of presses, e.g. 15 on a 7 × 7 board, reach the top-left corner from
    // anywhere. The cell is then reached by counting right and down.
    for (unsigned i = 0; i <= pasos; ++i) {
        simulacion::pulsarTecla(f, Tecla::IZQUIERDA);
        simulacion::pulsarTecla(f, Tecla::ARRIBA);
    }
    for (unsigned i = 0; i < c.x; ++i) simulacion::pulsarTecla(f, Tecla::DERECHA);
    for (unsigned i = 0; i < c.y; ++i) simulacion::pulsarTecla(f, Tecla::ABAJO);
}

namespace {

// Connect 4 moves are given by column alone, so each becomes the cell in row 0 of that column.
std::vector<Casilla> columnas(const std::vector<unsigned>& cs)
{
    std::vector<Casilla> v;
    for (unsigned c : cs) v.push_back({c, 0});
    return v;
}

}  // namespace

// Local statics are built on the first call and live to the end of the program, so the reference
// stays valid for the test instantiation that iterates it. Every move list alternates from
// primerTurno, and the same full board serves drawn matches with either side first.
const std::vector<PartidaTerminada>& partidasTerminadas()
{
    static const std::string GANADO = "¡Felicidades! ¡Ha ganado!";
    static const std::string PERDIDO = "Oooh, ¡ha perdido!";
    static const std::string EMPATE = "¡Empate! Nadie ha ganado.";
    static const std::vector<Casilla> tresEnRayaLleno = tresEnRayaSinLinea();
    static const std::vector<PartidaTerminada> partidas = {
        {"TresEnRayaGanada", JUEGO_3RAYA, JUGADOR1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}, GANADO},
        {"TresEnRayaPerdida", JUEGO_3RAYA, JUGADOR1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 2}, {2, 1}}, PERDIDO},
        {"TresEnRayaEmpatada", JUEGO_3RAYA, JUGADOR1, tresEnRayaLleno, EMPATE},
        {"TresEnRayaEmpatadaOrdenadorPrimero", JUEGO_3RAYA, JUGADOR2, tresEnRayaLleno, EMPATE},
        {"Conecta4Perdida", JUEGO_CONECTA4, JUGADOR1,
         columnas({1, 2, 3, 2, 6, 5, 5, 2, 7, 4, 4, 3, 3, 1, 5, 1, 3, 4, 4, 7, 7, 1}), PERDIDO},
        {"Conecta4Empatada", JUEGO_CONECTA4, JUGADOR1, conecta4SinLinea(), EMPATE},
        {"Conecta4EmpatadaOrdenadorPrimero", JUEGO_CONECTA4, JUGADOR2, conecta4SinLinea(), EMPATE},
        // The computer passes before the person's last disc.
        {"OteloGanada", JUEGO_OTELO, JUGADOR1,
         {{3, 5}, {2, 5}, {2, 4}, {4, 5}, {5, 3}, {2, 3}, {3, 6}, {2, 7}, {1, 2}, {3, 2}, {4, 6}, {5, 2},
          {1, 5}, {1, 6}, {3, 7}, {4, 7}, {5, 1}, {6, 1}, {5, 6}, {1, 4}, {2, 6}, {6, 3}, {6, 2}, {7, 2},
          {4, 2}, {4, 1}, {7, 3}, {7, 4}, {5, 5}, {0, 1}, {0, 5}, {0, 6}, {7, 1}, {6, 4}, {6, 5}, {1, 7},
          {6, 0}, {7, 0}, {3, 0}, {6, 7}, {2, 2}, {6, 6}, {5, 4}, {0, 4}, {7, 7}, {7, 6}, {5, 0}, {3, 1},
          {7, 5}, {1, 1}, {0, 3}, {4, 0}, {0, 2}, {2, 0}, {0, 0}, {1, 3}, {0, 7}, {1, 0}, {2, 1}, {8, 0},
          {5, 7}},
         GANADO},
        // 32 discs each once the board is full.
        {"OteloEmpatada", JUEGO_OTELO, JUGADOR1,
         {{3, 5}, {2, 3}, {3, 2}, {2, 1}, {1, 3}, {4, 5}, {3, 1}, {2, 2}, {5, 4}, {0, 4}, {5, 5}, {4, 0},
          {3, 0}, {2, 0}, {1, 0}, {5, 3}, {6, 3}, {0, 0}, {1, 1}, {4, 2}, {4, 1}, {6, 4}, {6, 5}, {0, 1},
          {6, 2}, {6, 6}, {5, 6}, {7, 5}, {7, 4}, {6, 1}, {7, 1}, {7, 3}, {0, 3}, {2, 4}, {5, 2}, {2, 5},
          {7, 6}, {5, 7}, {7, 2}, {5, 0}, {1, 5}, {4, 6}, {0, 5}, {3, 6}, {7, 0}, {6, 0}, {4, 7}, {0, 2},
          {2, 6}, {1, 6}, {1, 4}, {2, 7}, {0, 7}, {3, 7}, {7, 7}, {1, 7}, {6, 7}, {0, 6}, {1, 2}, {5, 1}},
         EMPATE},
    };
    return partidas;
}

// gtest calls this overload to print a parameter, so a failing case shows the match's name instead
// of the struct's raw contents.
void PrintTo(const PartidaTerminada& p, std::ostream* os) { *os << p.nombre; }

