// The program: reads its command line, loads the piece pictures, opens the
// main window, loads the saved match named on the command line, if any, and
// runs until the main window is closed.

#include <cerrno>
#include <cstddef>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/IconoTablexo.h"
#include "app/Ufabrica.h"
#include "app/tForPrincp.h"
#include "ficheros/Causas.h"
#include "ficheros/Rutas.h"
#include "platform/Aplicacion.h"
#include "platform/Dialogos.h"
#include "platform/Escala.h"
#include "platform/Pantalla.h"
#include "ficheros/TextoMostrable.h"
#include "views/ImagenesJuegos.h"

namespace {

constexpr const char* NOMBRE = "Tablexo";
constexpr const char* VERSION = TABLEXO_VERSION;

constexpr const char* USO = "Uso: tablexo [--help] [--version] [--escala=N] [PARTIDA.jt2]";

// After "Tablexo: " and the games of the table: "Conecta 4, Tres en Raya y Otelo".
constexpr const char* AYUDA =
    " contra el ordenador.\n"
    "\n"
    "Uso: tablexo [OPCIÓN] [PARTIDA.jt2]\n"
    "\n"
    "Con PARTIDA.jt2, una partida guardada con Partida → Guardar Como, la abre en la\n"
    "ventana principal como Partida → Cargar y repite sus jugadas, una por segundo.\n"
    "\n"
    "Opciones:\n"
    "  --help       muestra esta ayuda y termina\n"
    "  --version    muestra la versión y termina\n"
    "  --escala=N   dibuja las ventanas N veces más grandes (N es ";
// After the factors: "1, 2 o 3".
constexpr const char* AYUDA_OPCIONES =
    "), para\n"
    "               pantallas densas, diga lo que diga el escritorio\n"
    "  --           lo que sigue es el nombre de la partida, aunque empiece por «-»\n"
    "\n"
    "Entorno:\n"
    "  TABLEXO_ESCALA=N   como --escala=N cuando no se da la opción\n"
    "Sin ninguna de las dos, la escala es la que anuncia el escritorio: GDK_SCALE,\n"
    "o si no Xft.dpi entre ";
// After the densities: PIXELES_POR_PULGADA, then where each larger factor starts.
constexpr const char* AYUDA_FIN =
    ". Sea cual sea, baja\n"
    "hasta la mayor con la que las ventanas caben en la pantalla.\n";

std::string ayuda()
{
    std::string nombres;
    const std::vector<FilaJuego>& filas = juegos();
    for (std::size_t i = 0; i < filas.size(); ++i)
        nombres += (i == 0 ? "" : i + 1 < filas.size() ? ", " : " y ") + std::string(filas[i].nombre);
    std::string escalas = "1";
    for (int n = 2; n <= ESCALA_MAXIMA; ++n) escalas += (n < ESCALA_MAXIMA ? ", " : " o ") + std::to_string(n);
    std::string densidades = std::to_string(PIXELES_POR_PULGADA) + " (";  // "96 (2 desde 144 ppp, 3 desde 240 ppp)"
    for (int n = 2; n <= ESCALA_MAXIMA; ++n)
        densidades += (n > 2 ? ", " : "") + std::to_string(n) + " desde " +
                      std::to_string(std::lround(dpiDesdeEscala(n))) + " ppp";
    return std::string(NOMBRE) + ": " + nombres + AYUDA + escalas + AYUDA_OPCIONES + densidades + ")" + AYUDA_FIN;
}

constexpr const char* OPCION_ESCALA = "--escala=";

// What the command line asks for.
struct Peticion {
    enum class Accion { JUGAR, AYUDA, VERSION, ERROR } accion = Accion::JUGAR;
    std::string partida;  // JUGAR: the saved match to open, or empty
    int escala = 0;       // JUGAR: the factor asked for with --escala, or 0
    std::string error;    // ERROR: what is wrong, for the person
};

Peticion interpretarArgumentos(const std::vector<std::string>& argumentos)
{
    Peticion peticion;
    bool soloFicheros = false;
    for (const std::string& a : argumentos) {
        if (!soloFicheros && a == "--") {
            soloFicheros = true;
        } else if (!soloFicheros && a == "--help") {
            peticion.accion = Peticion::Accion::AYUDA;
            return peticion;
        } else if (!soloFicheros && a == "--version") {
            peticion.accion = Peticion::Accion::VERSION;
            return peticion;
        } else if (!soloFicheros && a.rfind(OPCION_ESCALA, 0) == 0) {
            const std::string valor = a.substr(std::string(OPCION_ESCALA).size());
            peticion.escala = leerEscalaPedida(valor);
            if (!peticion.escala) {
                peticion.accion = Peticion::Accion::ERROR;
                peticion.error =
                    "la escala «" + textoMostrable(valor) + "» no es un número del 1 al " + std::to_string(ESCALA_MAXIMA);
                return peticion;
            }
        } else if (!soloFicheros && a.size() > 1 && a[0] == '-') {
            peticion.accion = Peticion::Accion::ERROR;
            peticion.error = "opción desconocida «" + textoMostrable(a) + "»";
            return peticion;
        } else if (!peticion.partida.empty()) {
            peticion.accion = Peticion::Accion::ERROR;
            peticion.error = "solo se abre una partida a la vez, y sobra «" + textoMostrable(a) + "»";
            return peticion;
        } else if (a.empty()) {
            peticion.accion = Peticion::Accion::ERROR;
            peticion.error = "el nombre de la partida está vacío";
            return peticion;
        } else {
            peticion.partida = a;
        }
    }
    return peticion;
}

// Writes texto, which is que ("la ayuda"), on standard output; a text that
// cannot be written there (a full disc, a closed output) is a failure, told
// on standard error.
int responder(const std::string& texto, const std::string& que)
{
    errno = 0;
    std::cout << texto << std::flush;
    if (std::cout) return 0;
    const int codigo = errno;
    std::cerr << "tablexo: no se ha podido escribir " << que << " en la salida estándar"
              << (codigo ? " (" + causa(codigo) + ")" : std::string()) << ".\n";
    return 1;
}

// Why no window can be shown, naming the display that was asked for.
std::string sinPantalla()
{
    const std::string pantalla = nombrePantalla();
    if (pantalla.empty())
        return "tablexo: no hay pantalla en la que abrir la ventana: la variable DISPLAY no está definida. "
               "El programa necesita un escritorio gráfico.";
    return "tablexo: no se puede abrir la pantalla «" + textoMostrable(pantalla) +
           "»: no existe o no permite la conexión. El programa necesita un escritorio gráfico.";
}

// Reports a failure to start where the person can see it (in a box too when
// there is a display), then the exit code.
int fallarAlIniciar(const std::string& mensaje, bool hayPantalla)
{
    std::cerr << mensaje << '\n';
    if (hayPantalla) {
        Aplicacion aplicacion(NOMBRE, iconoTablexo());
        mostrarFallo(mensaje);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const Peticion peticion = interpretarArgumentos(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (peticion.accion) {
    case Peticion::Accion::AYUDA:
        return responder(ayuda(), "la ayuda");
    case Peticion::Accion::VERSION:
        return responder(std::string(NOMBRE) + " " + VERSION + "\n", "la versión");
    case Peticion::Accion::ERROR:
        std::cerr << "tablexo: " << peticion.error << ".\n" << USO << '\n';
        return 2;
    case Peticion::Accion::JUGAR:
        break;
    }

    // The display is opened here, once, before anything reads from it: the
    // factor is read from what the desktop announces there.
    const bool hayPantalla = abrirPantalla();
    if (peticion.escala) fijarEscala(peticion.escala);
    const Zona mayor = TForm1::areaMayor();
    fijarAreaMayor(mayor.ancho, mayor.alto);
    // The person is told of a value passed over and of a factor lowered,
    // since the windows will not be the size asked.
    for (const std::string& advertencia : advertenciasEscala()) std::cerr << "tablexo: " << advertencia << '\n';
    // The pictures first: what is wrong with them is told on standard error
    // even where no window can show it. Those drawn for the screen's factor
    // come with the others.
    std::string error;
    if (!cargarImagenesJuegos(carpetaDelPrograma(), error, escalaPantalla()))
        return fallarAlIniciar(error, hayPantalla);
    if (!hayPantalla) {
        liberarImagenesJuegos();
        std::cerr << sinPantalla() << '\n';
        return 1;
    }
    {
        Aplicacion aplicacion(NOMBRE, iconoTablexo());
        TForm1* principal = new TForm1(nullptr);
        // The replay draws in the window and pauses: it waits until the window is on the screen.
        if (!peticion.partida.empty())
            Aplicacion::alMostrarse([principal, &peticion] { principal->cargarPartida(peticion.partida); });
        aplicacion.ejecutar(*principal);
        delete principal;  // and with it every window opened from it
    }
    liberarImagenesJuegos();
    return 0;
}
