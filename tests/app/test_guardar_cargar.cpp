// Saving and loading matches through the window's menu and dialogs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "app/Ufabrica.h"
#include "ficheros/Causas.h"
#include "ficheros/Guardado.h"
#include "ficheros/Lectura.h"
#include "app/Upartidaguardada.h"
#include "platform/Aplicacion.h"
#include "tests/app/PruebaVentana.h"

namespace {

namespace fs = std::filesystem;
using I = InspectorTForm1;
using Bytes = std::vector<std::uint8_t>;

const std::string SU_TURNO = "¡Su turno!";

// The folders that saves have synced since the last clear, and the error each
// sync is to fail with (0: none, the folder is synced).
std::vector<std::string> carpetasSincronizadas;
int fallarAlSincronizar = 0;

int sincronizarYAnotar(int carpeta)
{
    std::string ruta(4096, '\0');
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(carpeta)).c_str(), ruta.data(), ruta.size());
    carpetasSincronizadas.push_back(n > 0 ? ruta.substr(0, std::size_t(n)) : "?");
    if (fallarAlSincronizar) {
        errno = fallarAlSincronizar;
        return -1;
    }
    return fsync(carpeta);
}

// While it lives, saves sync their folders through sincronizarYAnotar, each
// sync failing with error (0: none).
class AnotarSincronizaciones {
public:
    explicit AnotarSincronizaciones(int error = 0)
    {
        carpetasSincronizadas.clear();
        fallarAlSincronizar = error;
        ponerSincronizarCarpeta(sincronizarYAnotar);
    }
    ~AnotarSincronizaciones()
    {
        ponerSincronizarCarpeta(nullptr);
        fallarAlSincronizar = 0;
    }
    AnotarSincronizaciones(const AnotarSincronizaciones&) = delete;
    AnotarSincronizaciones& operator=(const AnotarSincronizaciones&) = delete;
};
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
    guardarComo(f, dir / "partida");  // the default extension is added

    const fs::path fichero = dir / "partida.jt2";
    EXPECT_EQ(leerBytes(fichero), (Bytes{0x01, 0x02, 0x04, 0x01, 0x02, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0,
                                         0x05, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(I::nombreFichero(f), fichero.string());
    EXPECT_TRUE(f.Guardar1.habilitado());
    ASSERT_EQ(simulacion::sucesos().size(), 1u);
    EXPECT_EQ(simulacion::sucesos()[0].texto, "Ficheros binarios (*.jt2)|*.JT2\njt2");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.camino()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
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
        {"juego.jt2", "no es una partida guardada válida: el juego (9)"},
        {"nivel.jt2", "no es una partida guardada válida: el nivel del jugador concienzudo (5)"},
        {"jugada.jt2", "no es una partida guardada válida: la jugada 1 (x = 5, y = 0) no es válida"},
        {"grande.jt2", "No se ha podido cargar la partida de «"},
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
        const std::vector<std::string> m = simulacion::mensajes();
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

TEST_F(GuardarCargar, AFailedSaveSaysSoAndLeavesTheOldFileAsItWas)
{
    empezar(f, f.TresenRaya1, f.Aleatorio1);
    pulsarCasilla(f, {1, 1});
    fs::create_directory(dir / "ocupado.jt2");
    ASSERT_EQ(mkfifo((dir / "tuberia.jt2").c_str(), 0600), 0);
    fs::create_symlink("bucle.jt2", dir / "bucle.jt2");
    struct Caso {
        fs::path fichero;
        const char* enElMensaje;
    };
    const Caso casos[] = {
        {dir / "no-hay" / "p.jt2", "la carpeta o el fichero no existe"},
        {dir / "ocupado.jt2", "hay una carpeta con ese nombre"},
        {dir / "tuberia.jt2", "no es un fichero normal"},
        {dir / "bucle.jt2", "hay enlaces simbólicos en bucle"},
        {dir / (std::string(252, 'p') + ".jt2"), "el nombre es demasiado largo"},
    };
    alarm(1);  // a save that waits on the pipe ends the test here
    for (const Caso& c : casos) {
        simulacion::reiniciar();
        guardarComo(f, c.fichero);
        const std::vector<std::string> m = simulacion::mensajes();
        ASSERT_EQ(m.size(), 1u) << c.fichero;
        EXPECT_EQ(m[0].rfind("No se ha podido guardar la partida en «" + c.fichero.string() + "»", 0), 0u) << m[0];
        EXPECT_NE(m[0].find(c.enElMensaje), std::string::npos) << m[0];
    }
    alarm(0);
    EXPECT_FALSE(fs::exists(dir / "no-hay"));
    EXPECT_TRUE(fs::is_directory(dir / "ocupado.jt2"));
    EXPECT_TRUE(fs::is_empty(dir / "ocupado.jt2"));
    EXPECT_TRUE(fs::is_fifo(dir / "tuberia.jt2"));
    EXPECT_TRUE(fs::is_symlink(dir / "bucle.jt2"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.camino()), fs::directory_iterator()), 3)
        << "no temporary file is left behind";
}

// A save is told as done only once the disc has confirmed the folder that
// holds the new name; when it does not, the message does not claim that the
// old file is as it was, since the name already holds the new one.
TEST_F(GuardarCargar, ASaveTheDiscDoesNotConfirmIsNotToldAsDone)
{
    empezar(f, f.TresenRaya1, f.Aleatorio1);
    escribirBytes(dir / "viejo.jt2", {2, 1, 0, 1, 0, 0, 0, 0});
    const AnotarSincronizaciones anotar(EIO);
    for (const char* nombre : {"nuevo.jt2", "viejo.jt2"}) {
        simulacion::reiniciar();
        carpetasSincronizadas.clear();
        guardarComo(f, dir / nombre);
        EXPECT_EQ(simulacion::mensajes(),
                  std::vector<std::string>{"No se ha podido guardar la partida en «" + (dir / nombre).string() +
                                           "»: el disco no ha confirmado que la partida quede guardada (" +
                                           causa(EIO) + ")."});
        EXPECT_EQ(carpetasSincronizadas, std::vector<std::string>{fs::canonical(dir.camino()).string()}) << nombre;
    }
}

// Saving as an ordinary user, whose permissions count as root's do not. Run by
// the CTest test guardar_como_persona (como_persona.sh), which gives a folder
// in TABLEXO_CARPETA_PERSONA and, when it starts as root, also a file of
// another owner (ajeno/a.jt2), a file with an attribute only root may set
// (seguridad/a.jt2) and a tiny disc of its own (lleno/) there.
class GuardarComoPersona : public GuardarCargar {
protected:
    void SetUp() override
    {
        const char* carpeta = std::getenv("TABLEXO_CARPETA_PERSONA");
        if (!carpeta) GTEST_SKIP() << "run as an ordinary user by the test guardar_como_persona";
        if (geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
        base = carpeta;
        GuardarCargar::SetUp();
        anotar = std::make_unique<AnotarSincronizaciones>();
        umask(022);
        f.guionOrdenador = {en(0, 0)};
        empezar(f, f.TresenRaya1, f.Aleatorio1);
        pulsarCasilla(f, {1, 1});
    }

    // Saves to p through Guardar Como: the message shown, empty when none.
    // carpetasSincronizadas then holds the folders the save synced.
    std::string guardarEn(const fs::path& p)
    {
        simulacion::reiniciar();
        carpetasSincronizadas.clear();
        alarm(2);  // a save that waits on a pipe ends the test here
        guardarComo(f, p);
        alarm(0);
        const std::vector<std::string> m = simulacion::mensajes();
        return m.empty() ? "" : m.back();
    }

    // Every entry of carpeta, one a line: its name, kind, and for a regular
    // file its mode, whether it holds the old or the new match, and its links.
    std::string estado(const fs::path& carpeta) const
    {
        std::vector<std::string> lineas;
        for (const fs::directory_entry& e : fs::directory_iterator(carpeta)) {
            struct stat info {};
            lstat(e.path().c_str(), &info);
            std::string l = e.path().filename().string();
            if (l.size() > 40) l = std::to_string(l.size()) + " bytes";
            if (S_ISLNK(info.st_mode)) {
                l += " enlace a " + fs::read_symlink(e.path()).string();
            } else if (S_ISFIFO(info.st_mode)) {
                l += " tubería";
            } else if (S_ISREG(info.st_mode)) {
                const Bytes b = leerBytes(e.path());
                char modo[8];
                std::snprintf(modo, sizeof modo, "%03o", unsigned(info.st_mode & 07777));
                l += std::string(" fichero ") + modo + (b == viejo ? " viejo" : b == nuevo() ? " nuevo" : " otro");
                if (info.st_nlink > 1) l += " enlaces " + std::to_string(info.st_nlink);
            } else {
                l += " otra cosa";
            }
            lineas.push_back(l);
        }
        std::sort(lineas.begin(), lineas.end());
        std::string r;
        for (const std::string& l : lineas) r += l + "\n";
        return r;
    }

    Bytes nuevo() const { return codificarPartida({2, 1, 0, JUGADOR1, {{1, 1}, {0, 0}}}); }
    void escribirViejo(const fs::path& p, fs::perms modo) const
    {
        escribirBytes(p, viejo);
        fs::permissions(p, modo);
    }

    fs::path base;
    std::unique_ptr<AnotarSincronizaciones> anotar;
    const Bytes viejo = {2, 1, 0, 1, 0, 0, 0, 0};
};

TEST_F(GuardarComoPersona, EachKindOfNameIsSavedOrRefusedAsThePersonExpects)
{
    using P = fs::perms;
    const std::string largo251 = std::string(247, 'n') + ".jt2";
    const std::string largo255 = std::string(251, 'm') + ".jt2";
    struct Caso {
        const char* carpeta;
        std::function<void(const fs::path&)> preparar;
        std::string nombre;  // saved to, inside the case's folder
        const char* error;   // in the message; null when the save succeeds
        std::string despues;  // estado() of the folder afterwards
        bool sincroniza;      // a new file got the name: the folder is synced before success
    };
    const Caso casos[] = {
        {"solo-lectura", [&](const fs::path& c) { escribirViejo(c / "a.jt2", P(0444)); }, "a.jt2",
         ": el fichero es de solo lectura.", "a.jt2 fichero 444 viejo\n", false},
        {"carpeta-solo-lectura", [](const fs::path& c) { fs::permissions(c, P(0555)); }, "a.jt2",
         ": no se puede crear el fichero (no hay permiso).", "", false},
        {"fichero-en-carpeta-solo-lectura",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0644));
             fs::permissions(c, P(0555));
         },
         "a.jt2", nullptr, "a.jt2 fichero 644 nuevo\n", false},  // written in place
        {"enlace",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0600));
             fs::create_symlink("a.jt2", c / "enlace.jt2");
         },
         "enlace.jt2", nullptr, "a.jt2 fichero 600 nuevo\nenlace.jt2 enlace a a.jt2\n", true},
        {"enlace-colgante", [](const fs::path& c) { fs::create_symlink("a.jt2", c / "enlace.jt2"); }, "enlace.jt2",
         nullptr, "a.jt2 fichero 644 nuevo\nenlace.jt2 enlace a a.jt2\n", true},
        {"bucle",
         [](const fs::path& c) {
             fs::create_symlink("b.jt2", c / "a.jt2");
             fs::create_symlink("a.jt2", c / "b.jt2");
         },
         "a.jt2", ": no se puede usar ese nombre (hay enlaces simbólicos en bucle o demasiados enlaces seguidos).",
         "a.jt2 enlace a b.jt2\nb.jt2 enlace a a.jt2\n", false},
        {"tuberia", [](const fs::path& c) { ASSERT_EQ(mkfifo((c / "a.jt2").c_str(), 0644), 0); }, "a.jt2",
         ": no es un fichero normal.", "a.jt2 tubería\n", false},
        {"enlace-duro",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0640));
             fs::create_hard_link(c / "a.jt2", c / "b.jt2");
         },
         "a.jt2", nullptr, "a.jt2 fichero 640 nuevo enlaces 2\nb.jt2 fichero 640 nuevo enlaces 2\n", false},
        {"modo", [&](const fs::path& c) { escribirViejo(c / "a.jt2", P(0604)); }, "a.jt2", nullptr,
         "a.jt2 fichero 604 nuevo\n", true},
        {"nombre-de-251", [&](const fs::path& c) { escribirViejo(c / largo251, P(0644)); }, largo251, nullptr,
         "251 bytes fichero 644 nuevo\n", true},
        {"nombre-de-255", [](const fs::path&) {}, largo255, nullptr, "255 bytes fichero 644 nuevo\n", true},
        // What a save killed between naming its new file and putting it in
        // place leaves: the next save of that name takes it away.
        {"resto-de-un-guardado",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0644));
             escribirViejo(c / ".a.jt2.tablexo", P(0644));
         },
         "a.jt2", nullptr, "a.jt2 fichero 644 nuevo\n", true},
        {"resto-sin-el-fichero", [&](const fs::path& c) { escribirViejo(c / ".a.jt2.tablexo", P(0644)); }, "a.jt2",
         nullptr, "a.jt2 fichero 644 nuevo\n", true},
        // Anything else under that name is not the program's: it stays, and
        // the file is written in place.
        {"no-es-un-resto",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0644));
             fs::create_symlink("mio", c / ".a.jt2.tablexo");
         },
         "a.jt2", nullptr, ".a.jt2.tablexo enlace a mio\na.jt2 fichero 644 nuevo\n", false},
        {"resto-con-otro-nombre",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0644));
             escribirViejo(c / "copia", P(0644));
             fs::create_hard_link(c / "copia", c / ".a.jt2.tablexo");
         },
         "a.jt2", nullptr,
         ".a.jt2.tablexo fichero 644 viejo enlaces 2\na.jt2 fichero 644 nuevo\ncopia fichero 644 viejo enlaces 2\n",
         false},
    };
    for (const Caso& c : casos) {
        const fs::path carpeta = base / c.carpeta;
        fs::create_directory(carpeta);
        c.preparar(carpeta);
        const fs::path destino = carpeta / c.nombre;
        const std::string mensaje = guardarEn(destino);
        if (c.error) {
            EXPECT_EQ(mensaje, "No se ha podido guardar la partida en «" + destino.string() + "»" + c.error +
                                   " El fichero que hubiera con ese nombre sigue como estaba.")
                << c.carpeta;
        } else {
            EXPECT_EQ(mensaje, "") << c.carpeta;
        }
        EXPECT_EQ(estado(carpeta), c.despues) << c.carpeta;
        EXPECT_EQ(carpetasSincronizadas,
                  c.sincroniza ? std::vector<std::string>{fs::canonical(carpeta).string()} : std::vector<std::string>{})
            << c.carpeta;
        fs::permissions(carpeta, P(0755));
    }
}

// A file of another owner that the person may write: written in place, so
// that it stays the other owner's.
TEST_F(GuardarComoPersona, AnotherOwnersFileKeepsItsOwner)
{
    const fs::path ajeno = base / "ajeno" / "a.jt2";
    if (!fs::exists(ajeno)) GTEST_SKIP() << "needs the file of another owner that root sets up";
    struct stat antes {};
    ASSERT_EQ(stat(ajeno.c_str(), &antes), 0);
    ASSERT_NE(antes.st_uid, geteuid());
    EXPECT_EQ(guardarEn(ajeno), "");
    struct stat despues {};
    ASSERT_EQ(stat(ajeno.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_uid, antes.st_uid);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(estado(ajeno.parent_path()), "a.jt2 fichero 666 nuevo\n");
}

// A POSIX access list as the system keeps it in system.posix_acl_access or
// system.posix_acl_default: version 2, then (tag, permissions, id) per entry.
struct EntradaAcl {
    std::uint16_t etiqueta;  // 0x01 owner, 0x02 a user, 0x04 group, 0x10 mask, 0x20 others
    std::uint16_t permisos;  // 4 read, 2 write, 1 run
    std::uint32_t id;        // the user's, for a user; ~0 otherwise
};

std::string listaDeAcceso(const std::vector<EntradaAcl>& entradas)
{
    std::string r;
    const auto poner = [&r](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) r += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    poner(2, 4);
    for (const EntradaAcl& e : entradas) {
        poner(e.etiqueta, 2);
        poner(e.permisos, 2);
        poner(e.id, 4);
    }
    return r;
}

// The value of the attribute nombre of the file at p, or "(ninguno)".
std::string atributo(const fs::path& p, const char* nombre)
{
    std::string v(4096, '\0');
    const ssize_t n = lgetxattr(p.c_str(), nombre, v.data(), v.size());
    return n < 0 ? "(ninguno)" : v.substr(0, std::size_t(n));
}

constexpr std::uint32_t SIN_ID = 0xFFFFFFFF;
constexpr std::uint32_t DAEMON = 1;

// A file with an access list and attributes of its own keeps them all, and
// its group keeps its rights (the mode's group bits are the list's mask); a
// file saved into a folder whose access list new files inherit gets nothing
// from it. Where an attribute cannot be copied, the file is written in place.
TEST_F(GuardarComoPersona, AccessListsAndAttributesStayAsTheyWere)
{
    const fs::path carpeta = base / "atributos";
    fs::create_directory(carpeta);
    const fs::path a = carpeta / "a.jt2";
    escribirViejo(a, fs::perms(0640));
    // user::rw- user:daemon:rw- group::r-- mask::rw- other::---
    const std::string lista = listaDeAcceso({{0x01, 6, SIN_ID}, {0x02, 6, DAEMON}, {0x04, 4, SIN_ID},
                                             {0x10, 6, SIN_ID}, {0x20, 0, SIN_ID}});
    if (setxattr(a.c_str(), "user.tablexo-nota", "hola", 4, 0) != 0 ||
        setxattr(a.c_str(), "system.posix_acl_access", lista.data(), lista.size(), 0) != 0)
        GTEST_SKIP() << "the file system here keeps no attributes or access lists (" << causa(errno) << ")";
    struct stat antes {};
    ASSERT_EQ(stat(a.c_str(), &antes), 0);
    ASSERT_EQ(antes.st_mode & 07777, 0660u);  // the group bits show the mask

    EXPECT_EQ(guardarEn(a), "");
    EXPECT_EQ(estado(carpeta), "a.jt2 fichero 660 nuevo\n");
    EXPECT_EQ(atributo(a, "system.posix_acl_access"), lista);
    EXPECT_EQ(atributo(a, "user.tablexo-nota"), "hola");
    EXPECT_EQ(carpetasSincronizadas, std::vector<std::string>{fs::canonical(carpeta).string()});

    // A folder that gives new files daemon's rights, holding a file without them.
    const fs::path heredada = base / "heredada";
    fs::create_directory(heredada);
    const fs::path b = heredada / "b.jt2";
    escribirViejo(b, fs::perms(0644));
    const std::string deLaCarpeta = listaDeAcceso({{0x01, 7, SIN_ID}, {0x02, 6, DAEMON}, {0x04, 5, SIN_ID},
                                                   {0x10, 7, SIN_ID}, {0x20, 5, SIN_ID}});
    ASSERT_EQ(setxattr(heredada.c_str(), "system.posix_acl_default", deLaCarpeta.data(), deLaCarpeta.size(), 0), 0);
    EXPECT_EQ(guardarEn(b), "");
    EXPECT_EQ(estado(heredada), "b.jt2 fichero 644 nuevo\n");
    EXPECT_EQ(atributo(b, "system.posix_acl_access"), "(ninguno)");
}

// An attribute that the person can read but not set (security.*, which root
// gave the file): the file is written in place and keeps it.
TEST_F(GuardarComoPersona, AnAttributeThatCannotBeCopiedKeepsTheFileInPlace)
{
    const fs::path a = base / "seguridad" / "a.jt2";
    if (!fs::exists(a)) GTEST_SKIP() << "needs the file with an attribute of root's that root sets up";
    struct stat antes {};
    ASSERT_EQ(stat(a.c_str(), &antes), 0);
    ASSERT_EQ(atributo(a, "security.tablexo"), "de-root");
    EXPECT_EQ(guardarEn(a), "");
    struct stat despues {};
    ASSERT_EQ(stat(a.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(atributo(a, "security.tablexo"), "de-root");
    EXPECT_EQ(estado(a.parent_path()), "a.jt2 fichero 644 nuevo\n");
}

// A full disc: the save is refused and the old match is whole.
TEST_F(GuardarComoPersona, AFullDiscLeavesTheOldFileWhole)
{
    const fs::path lleno = base / "lleno";
    if (!fs::exists(lleno)) GTEST_SKIP() << "needs the tiny disc that root mounts";
    escribirViejo(lleno / "a.jt2", fs::perms(0644));
    {
        // Everything else on the disc, up to the last byte.
        std::ofstream relleno(lleno / "relleno", std::ios::binary);
        const std::string bloque(512, 'r');
        while (relleno.write(bloque.data(), std::streamsize(bloque.size())).flush()) {
        }
    }
    for (const char* nombre : {"a.jt2", "b.jt2"})
        EXPECT_EQ(guardarEn(lleno / nombre), "No se ha podido guardar la partida en «" + (lleno / nombre).string() +
                                                 "»: no se puede escribir el fichero (no queda espacio en el disco)."
                                                 " El fichero que hubiera con ese nombre sigue como estaba.");
    EXPECT_EQ(estado(lleno), "a.jt2 fichero 644 viejo\nrelleno fichero 644 otro\n");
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
