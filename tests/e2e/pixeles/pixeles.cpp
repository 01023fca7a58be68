// The window tests' reader of pictures: reads one picture from standard
// input (an xwd dump of the screen or a window, a 24-bit BMP, or a PPM it
// wrote) and answers one question about it or writes it changed, as a PPM.
// What it prints is the same on every machine, whatever image tools it has.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/pixeles/LeerFoto.h"
#include "tests/e2e/pixeles/Ppm.h"
#include "tests/e2e/pixeles/Retoques.h"

namespace {

// Printed on stderr whenever the order is unknown or is given the wrong number of arguments.
const char* const uso =
    "uso: pixeles <orden> < imagen (volcado xwd, BMP de 24 bits o PPM)\n"
    "  colores X Y [X Y]...   el color de cada punto, #rrggbb, uno por línea\n"
    "  tamano                 \"ancho alto\"\n"
    "  oscuros N              \"x y\" de cada píxel de luminosidad menor que N (0 a 255)\n"
    "  distintos FICHERO      cuántos píxeles difieren de los de esa imagen, del mismo tamaño\n"
    "  ppm                    la imagen, en PPM\n"
    "  recorte X Y ANCHO ALTO la parte de la imagen en ese rectángulo, en PPM\n"
    "  ampliar N              N veces mayor, suavizada, en PPM\n"
    "  bloques N              N veces mayor, cada píxel en un bloque de N x N, en PPM\n"
    "  gris                   en escala de grises, en PPM\n"
    "  umbral P               en blanco lo más claro que el P % del blanco, lo demás en negro, en PPM\n"
    "  contenido P            \"ancho alto\" de lo que difiere del color de la esquina en más del P %\n";

using Bytes = std::vector<std::uint8_t>;

// Reads in 64 KiB pieces until fread returns 0, then uses ferror to tell a read error from the end
// of the input.
Bytes leerTodo(std::FILE* f)
{
    Bytes b;
    std::uint8_t trozo[1 << 16];
    std::size_t n;
    while ((n = std::fread(trozo, 1, sizeof trozo, f)) > 0) b.insert(b.end(), trozo, trozo + n);
    if (std::ferror(f)) throw FotoIlegible("no se pudo leer la entrada");
    return b;
}

// Neither overload checks fwrite; main checks stdout once, with fflush, after all output.
void escribir(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }
void escribir(const Bytes& b) { std::fwrite(b.data(), 1, b.size(), stdout); }

// A whole integer argument, or FotoIlegible.
int entero(const std::string& s)
{
    char* fin = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &fin, 10);
    // Refuses empty text, trailing characters, overflow of long, and values beyond four times
    // ladoMaximo, which keeps every value well inside int. For example, "12px" leaves fin at 'p'
    // and is refused.
    if (s.empty() || *fin != '\0' || errno != 0 || v < -ladoMaximo * 4 || v > ladoMaximo * 4)
        throw FotoIlegible("no es un número: «" + s + "»");
    return int(v);
}

std::string textoColor(const std::uint8_t* rgb)
{
    char t[8];
    // Eight bytes hold '#', six hex digits and the terminating null; each channel is at most 0xff,
    // so two digits are enough.
    std::snprintf(t, sizeof t, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return t;
}

std::string colores(const Foto& foto, const std::vector<std::string>& a)
{
    // Coordinates come in pairs, and at least one pair is required.
    if (a.empty() || a.size() % 2 != 0) throw FotoIlegible("colores pide pares de coordenadas X Y");
    std::string s;
    for (std::size_t i = 0; i < a.size(); i += 2) {
        const int x = entero(a[i]), y = entero(a[i + 1]);
        // The text is built before anything is written, so the first point outside the picture
        // stops the whole answer and nothing is printed even for earlier points.
        if (!foto.contiene(x, y))
            throw FotoIlegible("el punto (" + a[i] + ", " + a[i + 1] + ") cae fuera de la imagen de " +
                               std::to_string(foto.ancho) + " x " + std::to_string(foto.alto));
        s += textoColor(foto.en(x, y)) + "\n";
    }
    return s;
}

std::string oscuros(const Foto& foto, int limite)
{
    std::string s;
    for (int y = 0; y < foto.alto; ++y)
        for (int x = 0; x < foto.ancho; ++x)
            if (gris(foto.en(x, y)) < limite) s += std::to_string(x) + " " + std::to_string(y) + "\n";
    return s;
}

long long distintos(const Foto& foto, const std::string& nombre)
{
    std::ifstream f(nombre, std::ios::binary);
    if (!f) throw FotoIlegible("no se pudo abrir " + nombre);
    // The other file may be in any format leerFoto reads, so a BMP can be compared with an xwd
    // dump.
    const Foto otra = leerFoto(Bytes(std::istreambuf_iterator<char>(f), {}));
    if (otra.ancho != foto.ancho || otra.alto != foto.alto)
        throw FotoIlegible(nombre + " mide " + std::to_string(otra.ancho) + " x " + std::to_string(otra.alto) +
                           ", no " + std::to_string(foto.ancho) + " x " + std::to_string(foto.alto));
    long long n = 0;
    // Counts pixels, not channels: a pixel that differs in any of its three bytes adds one.
    for (std::size_t i = 0; i < foto.rgb.size(); i += 3)
        n += foto.rgb[i] != otra.rgb[i] || foto.rgb[i + 1] != otra.rgb[i + 1] || foto.rgb[i + 2] != otra.rgb[i + 2];
    return n;
}

constexpr int cualquiera = -1;  // colores: as many pairs as asked

struct Orden {
    int argumentos;  // how many it takes, or cualquiera
    std::function<void(const Foto&, const std::vector<std::string>&)> hacer;
};

// The map is built once, on the first call. main checks each entry's argument count before hacer
// runs, so the lambdas index a[0] to a[3] without checking.
const std::map<std::string, Orden>& ordenes()
{
    using A = const std::vector<std::string>&;
    static const std::map<std::string, Orden> o = {
        {"colores", {cualquiera, [](const Foto& f, A a) { escribir(colores(f, a)); }}},
        {"tamano", {0, [](const Foto& f, A) {
                        escribir(std::to_string(f.ancho) + " " + std::to_string(f.alto) + "\n");
                    }}},
        {"oscuros", {1, [](const Foto& f, A a) { escribir(oscuros(f, entero(a[0]))); }}},
        {"distintos", {1, [](const Foto& f, A a) { escribir(std::to_string(distintos(f, a[0])) + "\n"); }}},
        {"ppm", {0, [](const Foto& f, A) { escribir(escribirPpm(f)); }}},
        {"recorte", {4, [](const Foto& f, A a) {
                         escribir(escribirPpm(recortar(f, entero(a[0]), entero(a[1]), entero(a[2]), entero(a[3]))));
                     }}},
        {"ampliar", {1, [](const Foto& f, A a) { escribir(escribirPpm(ampliar(f, entero(a[0])))); }}},
        {"bloques", {1, [](const Foto& f, A a) { escribir(escribirPpm(enBloques(f, entero(a[0])))); }}},
        {"gris", {0, [](const Foto& f, A) { escribir(escribirPpm(enGris(f))); }}},
        {"umbral", {1, [](const Foto& f, A a) { escribir(escribirPpm(umbral(f, entero(a[0])))); }}},
        {"contenido", {1, [](const Foto& f, A a) {
                           const Recuadro r = contenido(f, entero(a[0]));
                           escribir(std::to_string(r.ancho) + " " + std::to_string(r.alto) + "\n");
                       }}},
    };
    return o;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto o = argc >= 2 ? ordenes().find(argv[1]) : ordenes().end();
    // Holds the arguments after the order; min keeps the range empty when argc is 0 or 1.
    const std::vector<std::string> argumentos(argv + std::min(argc, 2), argv + argc);
    if (o == ordenes().end() ||
        (o->second.argumentos != cualquiera && argumentos.size() != std::size_t(o->second.argumentos))) {
        std::fputs(uso, stderr);
        return 2;
    }
    try {
        // The picture is read only after the order and its argument count are accepted, so a usage
        // error never consumes standard input.
        o->second.hacer(leerFoto(leerTodo(stdin)), argumentos);
    } catch (const std::exception& e) {  // a picture it cannot read, or too large to hold
        // Status 1 means a picture that could not be read or an order that failed, and status 2
        // means misuse, so callers can tell the two apart.
        std::fprintf(stderr, "pixeles %s: %s\n", argv[1], e.what());
        return 1;
    }
    // Output may still sit in stdout's buffer; fflush surfaces a write failure, which is then
    // reported with status 1.
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "pixeles %s: no se pudo escribir la salida\n", argv[1]);
        return 1;
    }
    return 0;
}
