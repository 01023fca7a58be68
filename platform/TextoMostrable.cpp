#include "platform/TextoMostrable.h"

#include <cstdio>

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

// texto with its escapes, cut past maximo characters so written.
std::string escapado(const std::string& texto, std::size_t maximo)
{
    std::string s;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size();) {
        // The next character as it is shown, and how many it is on the screen.
        std::string pieza;
        std::size_t ancho = 1;
        if (const std::size_t largo = caracterImprimible(texto, i)) {
            pieza = texto.substr(i, largo);
            i += largo;
        } else {
            pieza = escape(static_cast<unsigned char>(texto[i++]));
            ancho = pieza.size();
        }
        if (caracteres + ancho > maximo) return s + MARCA_RECORTADO;
        s += pieza;
        caracteres += ancho;
    }
    return s;
}

}  // namespace

std::string textoMostrable(const std::string& texto) { return escapado(texto, MAX_CARACTERES_MOSTRADOS); }

std::string textoEscapado(const std::string& texto) { return escapado(texto, std::string::npos); }
