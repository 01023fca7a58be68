// Draws the starting position of each game of the table of games in a real
// window, as the program does, and saves what the window shows as PNG: the pictures in docs/.
//
//   tablexo_capturas <folder with the piece pictures> <output folder>
//
// Needs an X display (Xvfb will do).

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/Ufabrica.h"
#include "app/Upresentacion.h"
#include "platform/Pantalla.h"
#include "platform/fltk/AreaLienzo.h"
#include "views/ImagenesJuegos.h"

namespace {

std::uint32_t crc32(const std::string& datos)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : datos) {
        crc ^= c;
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string bloquePNG(const std::string& tipo, const std::string& datos)
{
    return bigEndian(std::uint32_t(datos.size())) + tipo + datos + bigEndian(crc32(tipo + datos));
}

// zlib data made of stored (uncompressed) deflate blocks.
std::string zlibSinComprimir(const std::string& datos)
{
    std::string z = "\x78\x01";
    std::size_t en = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, datos.size() - en);
        const bool ultimo = en + n == datos.size();
        z += char(ultimo ? 1 : 0);
        z += {char(n & 0xFF), char(n >> 8), char(~n & 0xFF), char((~n >> 8) & 0xFF)};
        z += datos.substr(en, n);
        en += n;
    } while (en < datos.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : datos) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return z + bigEndian(b << 16 | a);
}

bool guardarPNG(const std::string& ruta, const unsigned char* rgb, int ancho, int alto)
{
    std::string filas;
    for (int y = 0; y < alto; ++y) {
        filas += '\0';  // no filter
        filas.append(reinterpret_cast<const char*>(rgb) + std::size_t(y) * ancho * 3, std::size_t(ancho) * 3);
    }
    const std::string cabecera = bigEndian(std::uint32_t(ancho)) + bigEndian(std::uint32_t(alto)) +
                                 std::string{8, 2, 0, 0, 0};  // 8-bit RGB
    std::ofstream f(ruta, std::ios::binary);
    f << "\x89PNG\r\n\x1a\n" << bloquePNG("IHDR", cabecera) << bloquePNG("IDAT", zlibSinComprimir(filas))
      << bloquePNG("IEND", "");
    return bool(f);
}

// The picture of a game: its name in lower case without spaces, "tresenraya.png".
std::string ficheroDe(const FilaJuego& juego)
{
    std::string fichero;
    for (const char* c = juego.nombre; *c; ++c)
        if (*c != ' ') fichero += char(std::tolower(static_cast<unsigned char>(*c)));
    return fichero + ".png";
}

// Shows a window of the game's client area, draws its starting position in
// it, the person to move, and saves the window.
bool capturar(const FilaJuego& juego, const PresentacionJuego& presentacion, const std::string& carpeta)
{
    const int ancho = presentacion.area.ancho;
    const int alto = presentacion.area.alto;
    Fl_Window ventana(0, 0, ancho, alto);
    auto* area = new AreaLienzo(0, 0, ancho, alto);
    ventana.end();
    ventana.show();
    while (!ventana.visible())
        Fl::wait(0.02);
    for (int i = 0; i < 10; ++i)
        Fl::wait(0.02);

    const std::unique_ptr<tJuegoLogT2> posicion(juego.crearJuego(JUGADOR1));
    std::unique_ptr<tInterfazGrafT2>(presentacion.crearInterfaz(area))->dibujar(posicion.get());
    ventana.make_current();
    std::unique_ptr<unsigned char[]> pixeles(fl_read_image(nullptr, 0, 0, ancho, alto));
    return pixeles && guardarPNG(carpeta + "/" + ficheroDe(juego), pixeles.get(), ancho, alto);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "uso: " << argv[0] << " <carpeta de las imágenes> <carpeta de salida>\n";
        return 2;
    }
    // The display is opened here, before anything is measured or drawn.
    if (!abrirPantalla()) {
        std::cerr << "no se puede abrir la pantalla «" << nombrePantalla() << "»\n";
        return 1;
    }
    std::string error;
    if (!cargarImagenesJuegos(argv[1], error)) {
        std::cerr << error << "\n";
        return 1;
    }
    int resultado = 0;
    for (const FilaJuego& juego : juegos()) {
        const PresentacionJuego* presentacion = buscarPresentacion(juego.numero);
        if (!presentacion || !capturar(juego, *presentacion, argv[2])) {
            std::cerr << "no se pudo guardar " << ficheroDe(juego) << "\n";
            resultado = 1;
        }
    }
    liberarImagenesJuegos();
    return resultado;
}
