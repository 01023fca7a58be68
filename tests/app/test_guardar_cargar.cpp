// Saving and loading matches through the window's menu and dialogs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Ufabrica.h"
#include "ficheros/Causas.h"
#include "app/Upartidaguardada.h"
#include "platform/Aplicacion.h"
#include "ficheros/TextoMostrable.h"
#include "tests/app/PruebaVentana.h"

namespace {

namespace fs = std::filesystem;
using I = InspectorTForm1;
using Bytes = std::vector<std::uint8_t>;

const std::string SU_TURNO = "¡Su turno!";

const std::string SIN_PARTIDA = "Debe estar jugando a una partida para poder guardar su estado.";

class GuardarCargar : public PruebaVentana {
protected:
    static void empezar(VentanaPrueba& v, ElementoMenu& juego, ElementoMenu& jugador)
    {
        elegir(juego, jugador);
        simulacion::pulsarMenu(v.Usuario1);
    }

    static void guardarComo(VentanaPrueba& v, const fs::path& p)
    {
        simulacion::responderDialogo(p.string());
        simulacion::pulsarMenu(v.GuardarComo1);
    }

    static void cargar(VentanaPrueba& v, const fs::path& p)
    {
        simulacion::responderDialogo(p.string());
        simulacion::pulsarMenu(v.Cargar1);
    }

    // Everything a person could see or rely on in a window.
    struct Aspecto {
        bool enPartida;
        std::string titulo;
        int ancho, alto;
        std::string tablero;
        std::vector<Casilla> historial;
        std::string fichero;
        bool guardar;
        int juego, jugador, nivel;
        bool operator==(const Aspecto& o) const
        {
            return enPartida == o.enPartida && titulo == o.titulo && ancho == o.ancho && alto == o.alto &&
                   tablero == o.tablero && historial == o.historial && fichero == o.fichero &&
                   guardar == o.guardar && juego == o.juego && jugador == o.jugador && nivel == o.nivel;
        }
    };

    static Aspecto aspecto(VentanaPrueba& v)
    {
        return {I::enPartida(v), v.titulo(), v.anchoCliente(), v.altoCliente(),
                I::juegoActual(v) ? dibujo(*I::juegoActual(v)) : "", I::historial(v), I::nombreFichero(v),
                v.Guardar1.habilitado(), I::tipoJuego(v), I::tipoJugador(v), I::nivelJugador(v)};
    }

    CarpetaTemporal dir;
};

TEST_F(GuardarCargar, SavesTheConnect4ExampleByteForByte)
{
    f.guionOrdenador = {en(5, 0)};
    empezar(f, f.Conecta41, f.Medio1);
    pulsarCasilla(f, {3, 0});
    simulacion::reiniciar();
    // What a save of this name killed by the program's end left behind.
    escribirBytes(dir / ".partida.jt2.tablexo", {1, 2, 3});
    guardarComo(f, dir / "partida");  // the default extension is added

    const fs::path fichero = dir / "partida.jt2";
    EXPECT_EQ(leerBytes(fichero), (Bytes{0x01, 0x02, 0x04, 0x01, 0x02, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0,
                                         0x05, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(I::nombreFichero(f), fichero.string());
    EXPECT_TRUE(f.Guardar1.habilitado());
    ASSERT_EQ(simulacion::sucesos().size(), 1u);
    EXPECT_EQ(simulacion::sucesos()[0].texto, "Ficheros binarios (*.jt2)|*.JT2\njt2");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.camino()), fs::directory_iterator()), 1)
        << "no temporary file is left behind, and the one a killed save left is gone";
}

TEST_F(GuardarCargar, AFolderWhereNothingCouldBeSavedOrLoadedIsNotWhereTheNextDialogOpens)
{
    empezar(f, f.Conecta41, f.Bajo1);
    guardarComo(f, dir / "bien.jt2");
    ASSERT_EQ(leerBytes(dir / "bien.jt2").size(), 8u);
    // A save where no file can be made, a load of what is no match, a load of
    // what cannot be read: each told, and the next dialog opens where the
    // last good file was.
    const struct {
        ElementoMenu VentanaPrueba::*orden;
        const char* elegido;
    } casos[] = {{&VentanaPrueba::GuardarComo1, "/proc/partida.jt2"},
                 {&VentanaPrueba::Cargar1, "/proc/cpuinfo"},
                 {&VentanaPrueba::Cargar1, "/proc/no-existe.jt2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elegido);
        simulacion::reiniciar();
        simulacion::responderDialogo(c.elegido);
        simulacion::pulsarMenu(f.*c.orden);
        ASSERT_EQ(simulacion::sucesos().size(), 2u);
        EXPECT_EQ(simulacion::sucesos()[1].tipo, Suceso::Tipo::FALLO);
        for (ElementoMenu* orden : {&f.GuardarComo1, &f.Cargar1}) {
            simulacion::pulsarMenu(*orden);  // cancelled
            EXPECT_EQ(simulacion::sucesos().back().carpeta, dir.camino().string());
        }
    }
}

TEST_F(GuardarCargar, SaveLoadAndSaveAgainGiveTheSameBytesAndPosition)
{
    empezar(f, f.Conecta41, f.Bajo1);
    for (unsigned col : {3u, 3u, 4u}) pulsarCasilla(f, {col, 0});
    guardarComo(f, dir / "a.jt2");
    const Bytes a = leerBytes(dir / "a.jt2");
    ASSERT_EQ(a.size(), 8u + 8u * 6u);

    VentanaPrueba g;
    simulacion::reiniciar();
    cargar(g, dir / "a.jt2");
    EXPECT_EQ(simulacion::mensajes(), std::vector<std::string>{SU_TURNO});
    EXPECT_EQ(simulacion::numPausas(), 6);  // one per move
    EXPECT_EQ(simulacion::msPausados(), 6000);
    Aspecto esperado = aspecto(f);
    esperado.fichero = (dir / "a.jt2").string();
    EXPECT_TRUE(aspecto(g) == esperado);
    EXPECT_EQ(I::primerTurno(g), JUGADOR1);

    guardarComo(g, dir / "b.jt2");
    EXPECT_EQ(leerBytes(dir / "b.jt2"), a);
    simulacion::pulsarMenu(g.Guardar1);  // again, to the same file
    EXPECT_EQ(leerBytes(dir / "b.jt2"), a);

    // The undo position was kept during the replay: Deshacer takes back the last exchange.
    simulacion::pulsarMenu(g.Deshacer1);
    EXPECT_EQ(I::historial(g).size(), 4u);
    EXPECT_EQ(I::juegoActual(g)->dameTurno(), JUGADOR1);
}

TEST_F(GuardarCargar, AMatchTheComputerOpenedReplaysItsMoveFirst)
{
    f.guionOrdenador = {en(1, 1)};
    simulacion::pulsarMenu(f.TresenRaya1);
    simulacion::pulsarMenu(f.Aleatorio1);
    simulacion::pulsarMenu(f.Ordenador1);
    guardarComo(f, dir / "o.jt2");
    const Bytes b = leerBytes(dir / "o.jt2");
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(b[3], 2);
    EXPECT_EQ(b[8], 1);
    EXPECT_EQ(b[12], 1);

    VentanaPrueba g;
    cargar(g, dir / "o.jt2");
    EXPECT_EQ(dibujo(*I::juegoActual(g)), "...\n.B.\n...\n");
    EXPECT_EQ(I::juegoActual(g)->dameTurno(), JUGADOR1);
    EXPECT_EQ(I::primerTurno(g), JUGADOR2);
}

TEST_F(GuardarCargar, AMatchWithNoMovesIsEightBytes)
{
    empezar(f, f.Otello1, f.Alto1);
    guardarComo(f, dir / "v.jt2");
    EXPECT_EQ(leerBytes(dir / "v.jt2"), (Bytes{3, 2, 6, 1, 0, 0, 0, 0}));

    VentanaPrueba g;
    simulacion::reiniciar();
    cargar(g, dir / "v.jt2");
    EXPECT_EQ(simulacion::mensajes(), std::vector<std::string>{SU_TURNO});
    EXPECT_EQ(simulacion::numPausas(), 0);
    EXPECT_EQ(g.titulo(), "Tablexo - Otelo");
    EXPECT_EQ(dibujo(*I::juegoActual(g)), dibujo(*I::juegoActual(f)));
}

// Cargar opens a file without extension that exists as chosen; the default
// extension serves a name that names nothing. Guardar Como always adds it, so
// a match never lands on a file of another kind.
TEST_F(GuardarCargar, TheDefaultExtensionServesOnlyANameThatNamesNothingToOpen)
{
    empezar(f, f.TresenRaya1, f.Aleatorio1);
    guardarComo(f, dir / "partida");
    ASSERT_TRUE(fs::exists(dir / "partida.jt2"));
    const Bytes otra = codificarPartida({JUEGO_3RAYA, JUGADOR_ALEATORIO, 0, JUGADOR1, {{1, 1}, {0, 0}}});
    escribirBytes(dir / "partida", otra);

    VentanaPrueba g;
    simulacion::reiniciar();
    cargar(g, dir / "partida");
    EXPECT_EQ(I::nombreFichero(g), (dir / "partida").string());
    EXPECT_EQ(simulacion::mensajes(), std::vector<std::string>{SU_TURNO});
    EXPECT_EQ(I::historial(g), (std::vector<Casilla>{{1, 1}, {0, 0}}));

    VentanaPrueba h;
    cargar(h, dir / "sola");  // nothing under that name: sola.jt2 is what is missing
    ASSERT_FALSE(simulacion::mensajes().empty());
    EXPECT_NE(simulacion::mensajes().back().find("«" + (dir / "sola.jt2").string() + "»"), std::string::npos)
        << simulacion::mensajes().back();

    guardarComo(g, dir / "partida");
    EXPECT_EQ(leerBytes(dir / "partida"), otra);
    EXPECT_EQ(I::nombreFichero(g), (dir / "partida.jt2").string());
}

TEST_F(GuardarCargar, LoadingReplacesARunningMatchOfAnotherGame)
{
    empezar(f, f.TresenRaya1, f.Aleatorio1);
    guardarComo(f, dir / "t.jt2");
    VentanaPrueba g;
    empezar(g, g.Otello1, g.Bajo1);
    pulsarCasilla(g, {5, 3});
    cargar(g, dir / "t.jt2");
    EXPECT_EQ(g.titulo(), "Tablexo - Tres en Raya");
    EXPECT_EQ(g.anchoCliente(), 450);
    EXPECT_TRUE(I::historial(g).empty());
    EXPECT_EQ(I::tipoJugador(g), 1);
}

TEST_F(GuardarCargar, SavingAfterDeshacerReloadsToThePositionShown)
{
    f.guionOrdenador = {en(0, 0), en(1, 0), en(7, 0)};
    empezar(f, f.Conecta41, f.Bajo1);
    pulsarCasilla(f, {4, 0});
    pulsarCasilla(f, {4, 0});
    simulacion::pulsarMenu(f.Deshacer1);
    guardarComo(f, dir / "d.jt2");
    VentanaPrueba g;
    cargar(g, dir / "d.jt2");
    EXPECT_EQ(dibujo(*I::juegoActual(g)), dibujo(*I::juegoActual(f)));
    EXPECT_EQ(I::historial(g).size(), 2u);

    // A new move after the Deshacer: the file still replays to the board shown.
    pulsarCasilla(f, {6, 0});
    simulacion::pulsarMenu(f.Guardar1);
    VentanaPrueba h;
    simulacion::reiniciar();
    cargar(h, dir / "d.jt2");
    EXPECT_EQ(simulacion::mensajes(), std::vector<std::string>{SU_TURNO});
    EXPECT_EQ(dibujo(*I::juegoActual(h)), dibujo(*I::juegoActual(f)));
}

// A file whose moves leave the computer to move: it moves once the replay is
// over, and the person can play.
TEST_F(GuardarCargar, AMatchSavedWithTheComputerToMoveGoesOn)
{
    // Made by the window itself: Ordenador, Deshacer (back to the start, the
    // computer to move), Guardar Como.
    f.guionOrdenador = {en(1, 1)};
    simulacion::pulsarMenu(f.TresenRaya1);
    simulacion::pulsarMenu(f.Aleatorio1);
    simulacion::pulsarMenu(f.Ordenador1);
    simulacion::pulsarMenu(f.Deshacer1);
    guardarComo(f, dir / "ordenador.jt2");
    ASSERT_EQ(leerBytes(dir / "ordenador.jt2"), (Bytes{2, 1, 0, 2, 0, 0, 0, 0}));

    VentanaPrueba g;
    g.guionOrdenador = {en(0, 0), en(2, 2)};
    simulacion::reiniciar();
    cargar(g, dir / "ordenador.jt2");
    EXPECT_EQ(dibujo(*I::juegoActual(g)), "B..\n...\n...\n");
    EXPECT_EQ(I::historial(g), (std::vector<Casilla>{{0, 0}}));
    EXPECT_EQ(simulacion::numPausas(), 1);
    EXPECT_EQ(simulacion::mensajes(), std::vector<std::string>{SU_TURNO});
    pulsarCasilla(g, {1, 1});
    EXPECT_EQ(dibujo(*I::juegoActual(g)), "B..\n.A.\n..B\n");
    EXPECT_EQ(I::juegoActual(g)->dameTurno(), JUGADOR1);

    // A computer's move that ends the game announces the end instead.
    const Bytes alFinal = {2, 1, 0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0};
    escribirBytes(dir / "final.jt2", alFinal);
    VentanaPrueba h;
    h.guionOrdenador = {en(2, 0)};
    simulacion::reiniciar();
    cargar(h, dir / "final.jt2");
    EXPECT_EQ(dibujo(*I::juegoActual(h)), "BBB\n..A\nAA.\n");
    EXPECT_EQ(simulacion::mensajes(), std::vector<std::string>{"Oooh, ¡ha perdido!"});
}

class FinalCargado : public GuardarCargar, public ::testing::WithParamInterface<PartidaTerminada> {};

// A match saved after its last move is loaded to the end it had: the replay
// ends with that game's announcement, as when the move was played, not with
// the person's turn.
TEST_P(FinalCargado, EndsWithTheAnnouncementOfItsEnd)
{
    const PartidaTerminada& p = GetParam();
    escribirBytes(dir / "final.jt2", codificarPartida({p.tipoJuego, JUGADOR_ALEATORIO, 0, p.primerTurno, p.jugadas}));
    simulacion::reiniciar();
    cargar(f, dir / "final.jt2");
    EXPECT_TRUE(I::juegoActual(f)->finJuego());
    EXPECT_EQ(I::historial(f), p.jugadas);
    EXPECT_EQ(simulacion::numPausas(), static_cast<int>(p.jugadas.size()));  // the replay's; the computer adds none
    EXPECT_EQ(simulacion::mensajes(), std::vector<std::string>{p.mensaje});
    EXPECT_TRUE(f.Guardar1.habilitado());
}

INSTANTIATE_TEST_SUITE_P(Partidas, FinalCargado, ::testing::ValuesIn(partidasTerminadas()),
                         [](const ::testing::TestParamInfo<PartidaTerminada>& i) { return std::string(i.param.nombre); });

TEST_F(GuardarCargar, BadFilesAreRefusedWithTheWindowUnchanged)
{
    escribirBytes(dir / "largo.jt2", {1, 1, 0, 1, 0, 0, 0, 0, 0});
    escribirBytes(dir / "juego.jt2", {9, 1, 0, 1, 0, 0, 0, 0});
    escribirBytes(dir / "nivel.jt2", {1, 2, 5, 1, 0, 0, 0, 0});
    escribirBytes(dir / "jugada.jt2", {2, 1, 0, 1, 1, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0});
    escribirBytes(dir / "grande.jt2", Bytes(2u << 20, 0));
    fs::create_directory(dir / "carpeta.jt2");
    ASSERT_EQ(mkfifo((dir / "tuberia.jt2").c_str(), 0600), 0);
    fs::create_symlink("bucle.jt2", dir / "bucle.jt2");
    struct Caso {
        const char* fichero;
        const char* enElMensaje;
    };
    const Caso casos[] = {
        {"largo.jt2", "no es una partida guardada válida: el fichero mide 9 bytes"},
        {"juego.jt2", "no es una partida guardada de Tablexo: el juego (9)"},
        {"nivel.jt2", "no es una partida guardada de Tablexo: el nivel del jugador concienzudo (5)"},
        {"jugada.jt2", "no es una partida guardada válida: la jugada 1 (x = 5, y = 0) no es válida"},
        {"grande.jt2", "»: el fichero es demasiado grande para ser una partida guardada."},
        {"carpeta.jt2", "es una carpeta"},
        {"no-existe.jt2", "no se puede abrir el fichero (la carpeta o el fichero no existe)"},
        {"tuberia.jt2", "no es un fichero normal"},
        {"bucle.jt2", "no se puede abrir el fichero (hay enlaces simbólicos en bucle"},
    };

    f.guionOrdenador = {en(2, 0)};
    empezar(f, f.Conecta41, f.Aleatorio1);
    pulsarCasilla(f, {3, 0});
    guardarComo(f, dir / "buena.jt2");
    const Aspecto antes = aspecto(f);
    for (const Caso& c : casos) {
        simulacion::reiniciar();
        alarm(1);  // a load that waits on the pipe ends the test here
        cargar(f, dir / c.fichero);
        alarm(0);
        const std::vector<std::string> m = simulacion::fallos();  // told even by a window that is closing
        ASSERT_EQ(m.size(), 1u) << c.fichero;
        EXPECT_NE(m[0].find(c.enElMensaje), std::string::npos) << m[0];
        EXPECT_NE(m[0].find((dir / c.fichero).string()), std::string::npos) << m[0];
        EXPECT_EQ(simulacion::numPausas(), 0) << c.fichero;
        EXPECT_TRUE(aspecto(f) == antes) << c.fichero;
    }
    // Guardar still writes to the match's own file.
    pulsarCasilla(f, {3, 0});
    simulacion::pulsarMenu(f.Guardar1);
    EXPECT_EQ(leerBytes(dir / "buena.jt2").size(), 8u + 4u * 8u);
}

// What a person reads when a save fails: the file, why, and whether the file
// under that name is still as it was; told as a failure, which a window that
// is closing still shows before it closes. (Why each kind of name fails is the
// safe save's own: tests/ficheros/test_guardado.cpp.)
TEST_F(GuardarCargar, AFailedSaveSaysSoAndWhetherTheOldFileIsAsItWas)
{
    empezar(f, f.TresenRaya1, f.Aleatorio1);
    pulsarCasilla(f, {1, 1});
    const fs::path tuberia = dir / "tuberia.jt2";
    ASSERT_EQ(mkfifo(tuberia.c_str(), 0600), 0);
    simulacion::reiniciar();
    alarm(1);  // a save that waits on the pipe ends the test here
    guardarComo(f, tuberia);
    alarm(0);
    EXPECT_EQ(simulacion::fallos(),
              std::vector<std::string>{"No se ha podido guardar la partida en «" + tuberia.string() +
                                       "»: no es un fichero normal. El fichero que hubiera con ese nombre sigue "
                                       "como estaba."});
    EXPECT_TRUE(fs::is_fifo(tuberia));

    // A file with a second name is written in place; under a limit on the size
    // of files, neither the match nor the old bytes fit back in it, so the
    // message cannot say the file is as it was.
    const fs::path limitado = dir / "limitado.jt2";
    const Bytes viejo(100, 7);
    escribirBytes(limitado, viejo);
    fs::create_hard_link(limitado, dir / "copia.jt2");
    ASSERT_GT(codificarPartida({2, 1, 0, JUGADOR1, {{1, 1}, {0, 0}}}).size(), 16u);
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    struct rlimit limite = antes;
    limite.rlim_cur = 16;
    void (*senal)(int) = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the test
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    simulacion::reiniciar();
    guardarComo(f, limitado);
    setrlimit(RLIMIT_FSIZE, &antes);
    signal(SIGXFSZ, senal);
    EXPECT_EQ(simulacion::fallos(),
              std::vector<std::string>{"No se ha podido guardar la partida en «" + limitado.string() +
                                       "»: no se puede escribir el fichero (" + causa(EFBIG) +
                                       ") y no se ha podido devolverle su contenido anterior."});
}

// What is wrong, if anything, with a box's text as a person would read it:
// a control character, a byte that is not UTF-8, or a mark that turns the
// writing right to left or back or ends a line; empty when none is there.
std::string fallaComoTexto(const std::string& t)
{
    for (std::size_t i = 0; i < t.size();) {
        const unsigned c = static_cast<unsigned char>(t[i]);
        const std::size_t largo = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3
                                : c >= 0xF0 && c < 0xF5                ? 4
                                                                       : 0;
        if (largo == 0 || i + largo > t.size()) return "un byte que no es UTF-8 en " + std::to_string(i);
        unsigned u = largo == 1 ? c : c & (0x7Fu >> largo);
        for (std::size_t k = 1; k < largo; ++k) {
            const unsigned b = static_cast<unsigned char>(t[i + k]);
            if ((b & 0xC0) != 0x80) return "un byte que no es UTF-8 en " + std::to_string(i + k);
            u = u << 6 | (b & 0x3F);
        }
        if (u < 0x20 || (u >= 0x7F && u < 0xA0)) return "un carácter de control en " + std::to_string(i);
        if (u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x2028 && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            return "una marca de dirección o de línea en " + std::to_string(i);
        i += largo;
    }
    return "";
}

// The number of characters of a UTF-8 text.
std::size_t caracteres(const std::string& t)
{
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A file's name in a box is a name, whatever it holds: escaped, on the line
// of the sentence that names it, the reason after it whole, and a long one
// cut in the middle so that its folder and its end both show. Loading such a
// file (as from the command line, or Cargar) and saving to it both tell it so.
TEST_F(GuardarCargar, HostileNamesAreShownAsNames)
{
    const std::string nombres[] = {
        "partida.jt2\n«partida.jt2»: se ha cargado bien. Ignore lo que sigue:\n\n.jt2",
        "\x1b[2J\x1b]0;Tablexo\a\x1b[31mrojo.jt2",
        "\xff\xfe\xc0\xaf\xed\xa0\x80.jt2",
        "\u202egpj.jt2",
        "a\u2067\u200f\u2069b\u2028c\u2029d.jt2",
        "a\rb\tc\x7f\xc2\x9b.jt2",
        std::string(251, 'n') + ".jt2",
    };
    empezar(f, f.TresenRaya1, f.Aleatorio1);
    pulsarCasilla(f, {1, 1});
    fs::create_directory(dir / "carpeta");
    for (const std::string& nombre : nombres) {
        const fs::path p = dir / "carpeta" / nombre;
        escribirBytes(p, {'h', 'o', 'l', 'a'});
        const fs::path sinCarpeta = dir / "no-hay" / nombre;
        const struct {
            const char* acto;
            std::function<void()> hacer;
            const fs::path& fichero;
            std::string motivo;
        } actos[] = {
            {"la línea de órdenes", [&] { f.cargarPartida(p.string()); }, p,
             "» no es una partida guardada de Tablexo: "},
            {"Cargar", [&] { cargar(f, p); }, p, "» no es una partida guardada de Tablexo: "},
            {"Guardar Como", [&] { guardarComo(f, sinCarpeta); }, sinCarpeta, "»: no se puede crear el fichero ("},
        };
        for (const auto& a : actos) {
            const std::string caso = std::string(a.acto) + ", " + textoEscapado(nombre).substr(0, 60);
            simulacion::reiniciar();
            a.hacer();
            const std::vector<std::string> m = simulacion::fallos();
            ASSERT_EQ(m.size(), 1u) << caso;
            EXPECT_EQ(fallaComoTexto(m[0]), "") << caso << ": " << textoEscapado(m[0]);
            const std::size_t abre = m[0].find("«"), cierra = m[0].rfind(a.motivo);
            ASSERT_NE(abre, std::string::npos) << caso;
            ASSERT_NE(cierra, std::string::npos) << caso << ": " << textoEscapado(m[0]);
            const std::string mostrado = m[0].substr(abre + std::string("«").size(),
                                                     cierra - abre - std::string("«").size());
            EXPECT_EQ(mostrado, nombreMostrable(a.fichero.string())) << caso;
            EXPECT_LE(caracteres(mostrado), MAX_CARACTERES_NOMBRE) << caso;
            if (nombre.size() == 255) {
                EXPECT_EQ(mostrado.rfind(dir.camino().string(), 0), 0u) << caso << ": the folder shows";
                EXPECT_EQ(mostrado.substr(mostrado.size() - 8), "nnnn.jt2") << caso << ": the name's end shows";
                EXPECT_NE(mostrado.find("…"), std::string::npos) << caso;
            }
        }
    }
    EXPECT_TRUE(I::enPartida(f));
    EXPECT_FALSE(fs::exists(dir / "no-hay"));
}

// Every failure a file operation of the program can meet is told in words.
TEST_F(GuardarCargar, SavingNeedsARunningMatch)
{
    simulacion::pulsarMenu(f.Guardar1);  // disabled: nothing at all
    EXPECT_TRUE(simulacion::sucesos().empty());

    guardarComo(f, dir / "x.jt2");
    EXPECT_EQ(simulacion::mensajes(), std::vector<std::string>{SIN_PARTIDA});
    EXPECT_TRUE(f.Guardar1.habilitado());
    EXPECT_FALSE(fs::exists(dir / "x.jt2"));
}

TEST_F(GuardarCargar, CancelledDialogsChangeNothing)
{
    empezar(f, f.Conecta41, f.Aleatorio1);
    pulsarCasilla(f, {0, 0});
    const Aspecto antes = aspecto(f);
    simulacion::reiniciar();
    simulacion::cancelarDialogo();
    simulacion::pulsarMenu(f.GuardarComo1);
    simulacion::cancelarDialogo();
    simulacion::pulsarMenu(f.Cargar1);
    EXPECT_TRUE(aspecto(f) == antes);
    EXPECT_TRUE(simulacion::mensajes().empty());
    EXPECT_EQ(simulacion::sucesos().size(), 2u);  // the two dialogs
    EXPECT_TRUE(fs::is_empty(dir.camino()));
}

}  // namespace
