/*
 * Writes and reads binary PPM with 255 levels. escribirPpm puts a text header before the Foto's
 * bytes, which are copied unchanged. leerPpm parses the header's three numbers with numero, checks
 * the size and the file's length, and copies the pixel bytes straight into a Foto. Both formats
 * keep rows from the top, in red, green, blue order.
 */
#include "tests/e2e/pixeles/Ppm.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

constexpr int niveles = 255;

bool blanco(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The header's next number, after blanks and comments (from # to the end of the line).
long long numero(const std::vector<std::uint8_t>& f, std::size_t& i)
{
    while (i < f.size() && (blanco(f[i]) || f[i] == '#')) {
        if (f[i] == '#')
            while (i < f.size() && f[i] != '\n') ++i;
        else
            ++i;
    }
    long long n = 0;
    const std::size_t primera = i;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9' && i - primera < 9) n = n * 10 + (f[i++] - '0');
    // A number must be followed by a blank or by the end of the file; "12x", for example, is
    // refused.
    if (i == primera || (i < f.size() && !blanco(f[i]))) throw FotoIlegible("PPM con la cabecera dañada");
    return n;
}

}  // namespace

std::vector<std::uint8_t> escribirPpm(const Foto& foto)
{
    const std::string cabecera =
        "P6\n" + std::to_string(foto.ancho) + " " + std::to_string(foto.alto) + "\n" + std::to_string(niveles) + "\n";
    std::vector<std::uint8_t> f(cabecera.begin(), cabecera.end());
    f.insert(f.end(), foto.rgb.begin(), foto.rgb.end());
    return f;
}

Foto leerPpm(const std::vector<std::uint8_t>& f)
{
    if (f.size() < 2 || f[0] != 'P' || f[1] != '6') throw FotoIlegible("no es un PPM binario (P6)");
    std::size_t i = 2;
    const long long ancho = numero(f, i);
    const long long alto = numero(f, i);
    if (numero(f, i) != niveles) throw FotoIlegible("PPM de otros niveles que " + std::to_string(niveles));
    // numero has already checked that this byte is a blank or the end, so exactly one byte is
    // skipped even when the first pixel byte is itself a blank or '#'.
    ++i;  // the one blank before the pixels
    comprobarTamano(ancho, alto);
    // f.size() < i catches a file that ends right after the levels, where ++i went one past the
    // end. ancho * alto * 3 cannot overflow once comprobarTamano has passed.
    if (f.size() < i || f.size() - i < (unsigned long long)(ancho * alto * 3))
        throw FotoIlegible("PPM cortado: " + std::to_string(f.size()) + " bytes");
    Foto foto(ancho, alto);
    std::copy(f.begin() + std::ptrdiff_t(i), f.begin() + std::ptrdiff_t(i + foto.rgb.size()), foto.rgb.begin());
    return foto;
}
