// The window when memory runs out in the middle of a command: whichever
// allocation fails, the person is told, and the match on the board is the one
// its history replays to, so that Guardar writes the match shown.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/Ufabrica.h"
#include "app/Upartidaguardada.h"
#include "tests/app/PruebaVentana.h"
#include "tests/comun/AsignacionesFallidas.h"

namespace {
long hastaElFallo = 0;  // n > 0: the n-th allocation from now fails; 0: none does
bool huboFallo = false;
bool fallaLaEnesima()
{
    if (hastaElFallo > 0 && --hastaElFallo == 0) return huboFallo = true;
    return false;
}
}  // namespace

namespace {

using I = InspectorTForm1;

const std::string SIN_MEMORIA = "No queda memoria libre";

// The board and the side to move that the window's history replays to, as a
// saved file of it would be replayed.
std::string repeticion(TForm1& v)
{
    const std::unique_ptr<tJuegoLogT2> juego(crearJuego(static_cast<std::uint8_t>(I::tipoJuego(v)), I::primerTurno(v)));
    for (const Casilla& c : I::historial(v)) juego->jugar(c);
    return dibujo(*juego) + "turno " + std::to_string(juego->dameTurno());
}

std::string mostrado(TForm1& v)
{
    return dibujo(*I::juegoActual(v)) + "turno " + std::to_string(I::juegoActual(v)->dameTurno());
}

bool avisado()
{
    for (const std::string& m : simulacion::mensajes())
        if (m.rfind(SIN_MEMORIA, 0) == 0) return true;
    return false;
}

class SinMemoria : public PruebaVentana {};

TEST_F(SinMemoria, NingunaJugadaSePierdeSinAviso)
{
    CarpetaTemporal dir;
    int fallos = 0;
    for (long k = 1;; ++k) {
        VentanaPrueba v;
        v.guionOrdenador = {en(5, 0), en(6, 0)};
        elegir(v.Conecta41, v.Aleatorio1);
        simulacion::pulsarMenu(v.Usuario1);
        pulsarCasilla(v, {3, 0});
        simulacion::reiniciar();

        // A move and its reply, taken back and brought back, with the k-th allocation failing.
        huboFallo = false;
        hastaElFallo = k;
        fallaAsignacion = fallaLaEnesima;
        bool escapado = false;  // the failure left the simulated act itself, before any handler ran
        try {
            pulsarCasilla(v, {4, 0});
            simulacion::pulsarMenu(v.Deshacer1);
            simulacion::pulsarMenu(v.Deshacer1);
        } catch (const std::bad_alloc&) {
            escapado = true;
        }
        fallaAsignacion = nullptr;
        if (!huboFallo) break;  // every allocation of the acts has failed once
        ++fallos;

        const std::string caso = "allocation " + std::to_string(k);
        if (!escapado) {
            EXPECT_TRUE(avisado()) << caso;
        }
        EXPECT_EQ(mostrado(v), repeticion(v)) << caso;
        simulacion::pulsarMenu(v.Deshacer1);
        EXPECT_EQ(mostrado(v), repeticion(v)) << caso << ", after Deshacer";

        simulacion::reiniciar();
        simulacion::responderDialogo((dir / "partida.jt2").string());
        simulacion::pulsarMenu(v.GuardarComo1);
        const LecturaPartida l = leerPartida(leerBytes(dir / "partida.jt2"));
        ASSERT_TRUE(l.aceptada) << caso << ": " << l.motivo;
        EXPECT_EQ(l.partida.jugadas, I::historial(v)) << caso;
    }
    EXPECT_GT(fallos, 10);  // the acts allocate: the loop did fail some
}

// An opponent whose next replies fail for want of memory: every allocation
// fails while it looks for them.
class JugadorSinMemoria : public tJugadorAutT2 {
public:
    JugadorSinMemoria(tJugadorAutT2* real, int fallos) : real(real), fallos(fallos) {}
    Casilla elegirJugada(tJuegoLogT2* juego) override
    {
        if (fallos == 0) return real->elegirJugada(juego);
        --fallos;
        fallaAsignacion = [] { return true; };
        try {
            const Casilla c = real->elegirJugada(juego);
            fallaAsignacion = nullptr;
            return c;
        } catch (...) {
            fallaAsignacion = nullptr;
            throw;
        }
    }

private:
    std::unique_ptr<tJugadorAutT2> real;
    int fallos;
};

class VentanaSinMemoria : public VentanaPrueba {
public:
    int fallosOrdenador = 0;  // how many replies of the next match's opponent fail

protected:
    tJugadorAutT2* crearJugadorPartida() override
    {
        return new JugadorSinMemoria(VentanaPrueba::crearJugadorPartida(), fallosOrdenador);
    }
};

// After the computer's reply has failed for want of memory, the match goes on:
// the person's next click or key asks the computer again (as the box says,
// "inténtelo de nuevo"), and Deshacer takes the person's move back; whichever
// the person does, the computer's move comes, and the match is the one its
// history replays to.
TEST_F(SinMemoria, AfterAFailedReplyTheMatchGoesOn)
{
    const struct {
        const char* caso;
        bool abreOrdenador;  // the computer opens, and its opening move fails
        int fallos;          // replies that fail in a row
        std::function<void(VentanaSinMemoria&)> luego;
    } casos[] = {
        {"un clic", false, 1, [](VentanaSinMemoria& v) { pulsarCasilla(v, {0, 0}); }},
        {"Intro", false, 1,
         [](VentanaSinMemoria& v) {
             simulacion::pulsarTecla(v, Tecla::INTRO);  // shows the mark
             simulacion::pulsarTecla(v, Tecla::INTRO);
         }},
        {"dos fallos y dos clics", false, 2,
         [](VentanaSinMemoria& v) {
             pulsarCasilla(v, {0, 0});
             EXPECT_TRUE(avisado()) << "the second failure is told too";
             pulsarCasilla(v, {0, 0});
         }},
        {"Deshacer y otra jugada", false, 1,
         [](VentanaSinMemoria& v) {
             simulacion::pulsarMenu(v.Deshacer1);
             EXPECT_EQ(I::juegoActual(v)->dameTurno(), JUGADOR1) << "the person's move is taken back";
             pulsarCasilla(v, {6, 0});
         }},
        {"el ordenador abre y un clic", true, 1, [](VentanaSinMemoria& v) { pulsarCasilla(v, {0, 0}); }},
    };
    for (const auto& c : casos) {
        VentanaSinMemoria v;
        v.fallosOrdenador = c.fallos;
        elegir(v.Conecta41, v.Bajo1);
        if (c.abreOrdenador) {
            simulacion::pulsarMenu(v.Ordenador1);
        } else {
            simulacion::pulsarMenu(v.Usuario1);
            pulsarCasilla(v, {3, 0});
        }
        ASSERT_TRUE(avisado()) << c.caso << ": the reply failed, and the person is told";
        ASSERT_EQ(I::juegoActual(v)->dameTurno(), JUGADOR2) << c.caso;
        EXPECT_EQ(mostrado(v), repeticion(v)) << c.caso;

        simulacion::reiniciar();
        c.luego(v);
        EXPECT_EQ(I::juegoActual(v)->dameTurno(), JUGADOR1) << c.caso << ": the computer has moved";
        EXPECT_EQ(mostrado(v), repeticion(v)) << c.caso;
        const std::size_t jugadas = I::historial(v).size();
        EXPECT_EQ(jugadas % 2, c.abreOrdenador ? 1u : 0u) << c.caso;

        // And the match goes on as any other.
        simulacion::reiniciar();
        pulsarCasilla(v, {1, 0});
        EXPECT_FALSE(avisado()) << c.caso;
        EXPECT_EQ(I::historial(v).size(), jugadas + 2) << c.caso;
        EXPECT_EQ(I::juegoActual(v)->dameTurno(), JUGADOR1) << c.caso;
        simulacion::reiniciar();
    }
}

// Whichever allocation of Otra Ventana fails, the new window is either in its
// opener's list, which closes it with the opener, or destroyed: none is left
// open that no window would ever close.
TEST_F(SinMemoria, LaOtraVentanaQuedaEnLaListaODestruida)
{
    int fallos = 0;
    for (long k = 1;; ++k) {
        VentanaPrueba v;
        const std::size_t vivas = simulacion::formulariosVivos().size();
        huboFallo = false;
        hastaElFallo = k;
        fallaAsignacion = fallaLaEnesima;
        try {
            simulacion::pulsarMenu(v.OtraVentana1);
        } catch (const std::bad_alloc&) {
        }
        fallaAsignacion = nullptr;
        if (!huboFallo) break;
        ++fallos;
        const std::size_t listadas = I::ventanas(v).size();
        EXPECT_LE(listadas, 1u) << "allocation " << k;
        EXPECT_EQ(simulacion::formulariosVivos().size(), vivas + listadas) << "allocation " << k;
    }
    EXPECT_GT(fallos, 1);  // the new window and its place in the list both allocate
}

}  // namespace
