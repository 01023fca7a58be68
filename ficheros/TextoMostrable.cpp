#include "ficheros/TextoMostrable.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The length of the UTF-8 character that starts at texto[i], a printable one
// (not a C1 control); 0 when none starts there.
std::size_t caracterImprimible(const std::string& texto, std::size_t i)
{
    const auto b = [&](std::size_t k) { return k < texto.size() ? static_cast<unsigned char>(texto[k]) : 0u; };
    const unsigned c = b(i);
    if (c >= 0x20 && c < 0x7F) return 1;
    std::size_t largo = 0;
    unsigned minimo = 0x80, maximo = 0xBF;  // the range of the second byte
    if (c == 0xC2) {
        largo = 2;
        minimo = 0xA0;  // U+0080 to U+009F are controls
    } else if (c > 0xC2 && c <= 0xDF) {
        largo = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        largo = 3;
        if (c == 0xE0) minimo = 0xA0;
        if (c == 0xED) maximo = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        largo = 4;
        if (c == 0xF0) minimo = 0x90;
        if (c == 0xF4) maximo = 0x8F;
    } else {
        return 0;
    }
    if (b(i + 1) < minimo || b(i + 1) > maximo) return 0;
    for (std::size_t k = 2; k < largo; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return largo;
}

// The escape that shows the byte c.
std::string escape(unsigned char c)
{
    if (c == '\t') return "\\t";
    if (c == '\n') return "\\n";
    if (c == '\r') return "\\r";
    char e[5];
    std::snprintf(e, sizeof e, "\\x%02x", c);
    return e;
}

// The code point of the UTF-8 character of largo bytes at texto[i].
unsigned puntoDeCodigo(const std::string& texto, std::size_t i, std::size_t largo)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(texto[i + k]) & 0x3Fu; };
    const unsigned c = static_cast<unsigned char>(texto[i]);
    if (largo == 2) return (c & 0x1Fu) << 6 | b(1);
    if (largo == 3) return (c & 0x0Fu) << 12 | b(1) << 6 | b(2);
    return (c & 0x07u) << 18 | b(1) << 12 | b(2) << 6 | b(3);
}

// Whether the printable character u changes the text around it rather than
// showing: it turns the writing right to left (or back), which can put the
// sentence's own words in another order, or ends a line.
bool cambiaElTexto(unsigned u)
{
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x2028 && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// One character of a text as it is shown, and how many it is on the screen.
struct Pieza {
    std::string texto;
    std::size_t ancho;
};

// The pieza that starts at texto[i]; i moves past it.
Pieza siguientePieza(const std::string& texto, std::size_t& i)
{
    if (const std::size_t largo = caracterImprimible(texto, i)) {
        const std::size_t inicio = i;
        i += largo;
        if (largo > 1) {
            if (const unsigned u = puntoDeCodigo(texto, inicio, largo); cambiaElTexto(u)) {
                char e[8];
                std::snprintf(e, sizeof e, "\\u%04x", u);
                return {e, std::char_traits<char>::length(e)};
            }
        }
        return {texto.substr(inicio, largo), 1};
    }
    std::string e = escape(static_cast<unsigned char>(texto[i++]));
    const std::size_t ancho = e.size();
    return {std::move(e), ancho};
}

std::vector<Pieza> piezas(const std::string& texto)
{
    std::vector<Pieza> v;
    for (std::size_t i = 0; i < texto.size();) v.push_back(siguientePieza(texto, i));
    return v;
}

// texto with its controls and stray bytes escaped, cut past maximo characters shown.
std::string escapado(const std::string& texto, std::size_t maximo)
{
    std::string s;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size();) {
        const Pieza pieza = siguientePieza(texto, i);
        if (caracteres + pieza.ancho > maximo) return s + MARCA_RECORTADO;
        s += pieza.texto;
        caracteres += pieza.ancho;
    }
    return s;
}

}  // namespace

std::string textoMostrable(const std::string& texto) { return escapado(texto, MAX_CARACTERES_MOSTRADOS); }

std::string textoEscapado(const std::string& texto) { return escapado(texto, std::string::npos); }

std::string nombreMostrable(const std::string& nombre)
{
    const std::vector<Pieza> v = piezas(nombre);
    std::size_t total = 0;
    for (const Pieza& p : v) total += p.ancho;
    std::string s;
    if (total <= MAX_CARACTERES_NOMBRE) {
        for (const Pieza& p : v) s += p.texto;
        return s;
    }
    // The start and the end, each as many characters as half the room left
    // beside the mark allows, cut where a character or an escape ends.
    const std::size_t mitad = (MAX_CARACTERES_NOMBRE - 1) / 2;
    std::size_t primeras = 0, ancho = 0;
    while (ancho + v[primeras].ancho <= mitad) ancho += v[primeras++].ancho;
    std::size_t ultimas = v.size();
    ancho = 0;
    while (ancho + v[ultimas - 1].ancho <= mitad) ancho += v[--ultimas].ancho;
    for (std::size_t k = 0; k < primeras; ++k) s += v[k].texto;
    s += MARCA_CORTE;
    for (std::size_t k = ultimas; k < v.size(); ++k) s += v[k].texto;
    return s;
}
