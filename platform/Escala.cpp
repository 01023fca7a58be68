#include "platform/Escala.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double DPI_BASE = 96.0;

bool esBlanco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string recortar(const std::string& s)
{
    std::size_t i = 0, f = s.size();
    while (i < f && esBlanco(s[i])) ++i;
    while (f > i && esBlanco(s[f - 1])) --f;
    return s.substr(i, f - i);
}

// A whole number written in decimal digits alone; -1 when it is not one (or is huge).
long enteroSinSigno(const std::string& texto)
{
    if (texto.empty() || texto.size() > 6) return -1;
    for (char c : texto)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::strtol(texto.c_str(), nullptr, 10);
}

}  // namespace

int leerEscalaPedida(const std::string& texto)
{
    const long n = enteroSinSigno(texto);
    return n >= 1 && n <= ESCALA_MAXIMA ? static_cast<int>(n) : 0;
}

double dpiDeRecursos(const std::string& recursos)
{
    double dpi = 0;
    std::size_t inicio = 0;
    while (inicio < recursos.size()) {
        std::size_t fin = recursos.find('\n', inicio);
        if (fin == std::string::npos) fin = recursos.size();
        const std::string linea = recursos.substr(inicio, fin - inicio);
        inicio = fin + 1;
        const std::size_t dosPuntos = linea.find(':');
        if (dosPuntos == std::string::npos || recortar(linea.substr(0, dosPuntos)) != "Xft.dpi") continue;
        const std::string valor = recortar(linea.substr(dosPuntos + 1));
        char* resto = nullptr;
        errno = 0;
        const double v = std::strtod(valor.c_str(), &resto);
        // The last line wins, as in the X resource database.
        dpi = !valor.empty() && errno == 0 && *resto == '\0' && std::isfinite(v) && v > 0 ? v : 0;
    }
    return dpi;
}

int escalaDeDpi(double dpi)
{
    if (!(dpi > 0)) return 1;
    const double n = std::floor(dpi / DPI_BASE + 0.5);
    return n < 1 ? 1 : n > ESCALA_MAXIMA ? ESCALA_MAXIMA : static_cast<int>(n);
}

int escalaElegida(const AvisosEscala& avisos)
{
    if (avisos.pedida >= 1 && avisos.pedida <= ESCALA_MAXIMA) return avisos.pedida;
    if (avisos.variablePrograma) {
        if (const int n = leerEscalaPedida(recortar(avisos.variablePrograma))) return n;
    }
    if (avisos.variableGdk) {
        const long n = enteroSinSigno(recortar(avisos.variableGdk));
        if (n >= 1) return n > ESCALA_MAXIMA ? ESCALA_MAXIMA : static_cast<int>(n);
    }
    return escalaDeDpi(dpiDeRecursos(avisos.recursos));
}
