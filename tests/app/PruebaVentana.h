#ifndef TESTS_APP_PRUEBAVENTANA_H
#define TESTS_APP_PRUEBAVENTANA_H

// What the window tests share: a view of the window's match state, a window
// whose view and opponent a test can replace, the fixture they run in, the
// person's clicks, and files.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/tForPrincp.h"
#include "platform/Aplicacion.h"
#include "tests/comun/Ficheros.h"
#include "tests/platform/simulada/LienzoGrabador.h"
#include "tests/platform/simulada/Simulacion.h"

// Read access to the match state of any window.
class InspectorTForm1 {
public:
    static tJuegoLogT2* juegoActual(const TForm1& f) { return f.juegoActual; }
    static tJuegoLogT2* juegoAnterior(const TForm1& f) { return f.juegoAnterior; }
    static tInterfazGrafT2* interfaz(const TForm1& f) { return f.interfaz; }
    static tJugadorAutT2* jugador(const TForm1& f) { return f.jugador; }
    static bool enPartida(const TForm1& f) { return f.enPartida; }
    static bool hayJuego(const TForm1& f) { return f.hayJuego; }
    static bool hayJugador(const TForm1& f) { return f.hayJugador; }
    static int tipoJuego(const TForm1& f) { return f.tipoJuego; }
    static int tipoJugador(const TForm1& f) { return f.tipoJugador; }
    static int nivelJugador(const TForm1& f) { return f.nivelJugador; }
    static Turno primerTurno(const TForm1& f) { return f.primerTurno; }
    static const std::string& nombreFichero(const TForm1& f) { return f.nombreFichero; }
    static std::vector<Casilla> historial(TForm1& f);
    static std::vector<TForm1*> ventanas(const TForm1& f);
};

// A move the scripted opponent makes, or the error it raises instead.
struct JugadaGuion {
    enum class Tipo { CASILLA, EJUGADOR } tipo = Tipo::CASILLA;
    Casilla casilla{};
};

// The scripted opponent's move to cell (x, y).
JugadaGuion en(unsigned x, unsigned y);

// An opponent that plays a script; with the script used up, it asks the real player.
class JugadorGuionado : public tJugadorAutT2 {
public:
    JugadorGuionado(std::deque<JugadaGuion> guion, tJugadorAutT2* real) : guion(std::move(guion)), real(real) {}
    ~JugadorGuionado() override { delete real; }
    Casilla elegirJugada(tJuegoLogT2* juego) override;

private:
    std::deque<JugadaGuion> guion;
    tJugadorAutT2* real;  // owned
};

// A view that raises the error its test asks for when a click is mapped.
class InterfazQueFalla : public tInterfazGrafT2 {
public:
    InterfazQueFalla(tInterfazGrafT2* real, std::function<void()> fallo)
        : tInterfazGrafT2(nullptr), real(real), fallo(std::move(fallo)) {}
    ~InterfazQueFalla() override { delete real; }
    unsigned indiceX(unsigned px) override
    {
        fallo();
        return real->indiceX(px);
    }
    unsigned indiceY(unsigned py) override { return real->indiceY(py); }
    void dibujar(tJuegoLogT2* juego) override { real->dibujar(juego); }
    unsigned dameAncho() override { return real->dameAncho(); }
    unsigned dameAlto() override { return real->dameAlto(); }
    Casilla inicioMarca() override { return real->inicioMarca(); }
    Casilla pasoMarca(Casilla desde, Direccion d) override { return real->pasoMarca(desde, d); }
    Zona zonaDeMarca(Casilla c) override { return real->zonaDeMarca(c); }

private:
    tInterfazGrafT2* real;  // owned
    std::function<void()> fallo;
};

// A window whose next matches get a scripted opponent or a failing view.
class VentanaPrueba : public TForm1 {
public:
    VentanaPrueba() : TForm1(nullptr) {}

    std::deque<JugadaGuion> guionOrdenador;    // given to the opponent of the next match
    std::function<void()> falloInterfaz;      // when set, raised by the view of the next match

    LienzoGrabador& grabador() { return static_cast<LienzoGrabador&>(*lienzo()); }

protected:
    tInterfazGrafT2* crearInterfaz() override;
    tJugadorAutT2* crearJugadorPartida() override;
};

// A test of windows on the simulated platform: it starts with nothing
// recorded, and the windows closed during it are destroyed at its end.
class PruebaVentana : public ::testing::Test {
protected:
    void SetUp() override { simulacion::reiniciar(); }
    void TearDown() override { Aplicacion::procesarPendientes(); }

    // Chooses a game and an opponent in their window's menus.
    static void elegir(ElementoMenu& juego, ElementoMenu& jugador)
    {
        simulacion::pulsarMenu(juego);
        simulacion::pulsarMenu(jugador);
    }

    VentanaPrueba f;
};

// The board of juego as text, one row a line: '.' empty, 'A' person, 'B' computer.
std::string dibujo(const tJuegoLogT2& juego);

// The point of the client area at the centre of cell c of the window's game.
void pulsarCasilla(TForm1& f, Casilla c);

// The first legal move for the side to move (the Othello pass when nothing else is).
Casilla primeraJugadaValida(tJuegoLogT2& juego);

// Plays the person's moves (the first legal one each time) by clicking until
// the game is over or maxJugadas clicks; returns the clicks made.
int jugarHastaElFinal(TForm1& f, int maxJugadas = 200);

// Takes the keyboard's mark to cell c with the arrows alone (it shows with
// the first), from wherever it stands: to the top-left corner, then across and down.
void llevarMarcaA(TForm1& f, Casilla c);

// A whole match that ends, from its first move to the move that ends it, and
// the message that announces its end.
struct PartidaTerminada {
    const char* nombre;
    std::uint8_t tipoJuego;
    Turno primerTurno;
    std::vector<Casilla> jugadas;  // the first by primerTurno, then alternating
    std::string mensaje;
};

// Won, lost and drawn matches of every game, drawn ones with either side first.
const std::vector<PartidaTerminada>& partidasTerminadas();
// Names a match in a test's output.
void PrintTo(const PartidaTerminada& p, std::ostream* os);

#endif
