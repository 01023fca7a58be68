/*
 * Helpers for the window tests. They read a window's history and its list of windows, and supply a
 * scripted opponent and a failing view that the test window swaps in when it creates a match. They
 * also play moves with simulated clicks and arrow keys sized by ladoCasilla. A test sets
 * guionOrdenador or falloInterfaz before starting a match, then drives it with pulsarCasilla,
 * jugarHastaElFinal or llevarMarcaA.
 */
#include "tests/app/Ayudas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/Ufabrica.h"
#include "support/Uerrores.h"
#include "tests/comun/Tableros.h"

// Walks the history with the window's own cursor calls, so it moves that cursor, which is why the
// window is not const.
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

// Each call uses up one entry; an EJUGADOR entry throws EJugador instead of a move, and an empty
// script passes the choice to the wrapped player.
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
    if (!falloInterfaz) return real;
    return new InterfazQueFalla(real, falloInterfaz);
}

// The script is passed by value, so guionOrdenador keeps its entries and every later match starts
// from the same script.
tJugadorAutT2* VentanaPrueba::crearJugadorPartida()
{
    tJugadorAutT2* real = TForm1::crearJugadorPartida();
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
    // Aims at the cell's centre: in Three in a Row, with side 150, cell (1, 2) is the point (225,
    // 375).
    simulacion::soltarRaton(f, static_cast<int>(c.x * lado + lado / 2), static_cast<int>(c.y * lado + lado / 2));
}

Casilla primeraJugadaValida(tJuegoLogT2& juego)
{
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
    // One pair of presses more than columns plus rows reaches the top-left corner from any cell,
    // even if the first press only shows the mark.
    for (unsigned i = 0; i <= pasos; ++i) {
        simulacion::pulsarTecla(f, Tecla::IZQUIERDA);
        simulacion::pulsarTecla(f, Tecla::ARRIBA);
    }
    for (unsigned i = 0; i < c.x; ++i) simulacion::pulsarTecla(f, Tecla::DERECHA);
    for (unsigned i = 0; i < c.y; ++i) simulacion::pulsarTecla(f, Tecla::ABAJO);
}
