/*
 * Reads the display scale from what the environment offers and fits it to the screen.
 * escalaElegida tries, in order, the scale asked for, TABLEXO_ESCALA, GDK_SCALE and the Xft.dpi
 * resource, falling back to 1. Each unreadable source adds a warning and the next one is tried.
 * The result is then lowered until the windows fit the area.
 */
#include "platform/Escala.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ficheros/TextoMostrable.h"

namespace {

constexpr double DPI_BASE = PIXELES_POR_PULGADA;
// The dots per inch from which the factor would pass ESCALA_MAXIMA.
constexpr double DPI_TOPE = dpiDesdeEscala(ESCALA_MAXIMA + 1);
// Every number at or past it is out of every range here: a longer number is
// held at it rather than wrapped.
constexpr double NUMERO_TOPE = 1e9;

bool esBlanco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool esDigito(char c) { return c >= '0' && c <= '9'; }

std::string recortar(const std::string& s)
{
    std::size_t i = 0, f = s.size();
    while (i < f && esBlanco(s[i])) ++i;
    while (f > i && esBlanco(s[f - 1])) --f;
    return s.substr(i, f - i);
}

// A number written in decimal digits alone, then, where fraccion allows, a
// point and more digits; no sign, blank, other base or exponent. -1 when
// texto is not one.
double numeroDecimal(const std::string& texto, bool fraccion)
{
    std::size_t i = 0;
    double v = 0;
    // The value is capped at NUMERO_TOPE after each digit, so a long run of digits stays at the
    // cap instead of overflowing.
    for (; i < texto.size() && esDigito(texto[i]); ++i) v = std::min(v * 10 + (texto[i] - '0'), NUMERO_TOPE);
    if (i == 0) return -1;
    if (fraccion && i < texto.size() && texto[i] == '.') {
        const std::size_t cifras = ++i;
        double peso = 0.1;
        for (; i < texto.size() && esDigito(texto[i]); ++i, peso /= 10) v += peso * (texto[i] - '0');
        if (i == cifras) return -1;
    }
    // Examples: "96.5" with fraccion gives 96.5, while "96.", ".5", "" and "96 " give -1.
    return i == texto.size() ? v : -1;
}

}  // namespace

int leerEscalaPedida(const std::string& texto)
{
    const double n = numeroDecimal(texto, false);
    // A written 0, a fraction or a sign is refused, giving 0.
    return n >= 1 && n <= ESCALA_MAXIMA ? static_cast<int>(n) : 0;
}

bool textoDpi(const std::string& recursos, std::string& valor)
{
    bool hay = false;
    std::size_t inicio = 0;
    while (inicio < recursos.size()) {
        std::size_t fin = recursos.find('\n', inicio);
        if (fin == std::string::npos) fin = recursos.size();
        const std::string linea = recursos.substr(inicio, fin - inicio);
        inicio = fin + 1;
        const std::size_t dosPuntos = linea.find(':');
        // Lines without a colon, or with another key once trimmed, are skipped; every matching
        // line overwrites valor, so the last one counts.
        if (dosPuntos == std::string::npos || recortar(linea.substr(0, dosPuntos)) != "Xft.dpi") continue;
        valor = recortar(linea.substr(dosPuntos + 1));
        hay = true;
    }
    return hay;
}

double leerDpi(const std::string& texto)
{
    const double dpi = numeroDecimal(texto, true);
    return dpi > 0 && dpi < DPI_TOPE ? dpi : 0;
}

double dpiDeRecursos(const std::string& recursos)
{
    std::string valor;
    return textoDpi(recursos, valor) ? leerDpi(valor) : 0;
}

int escalaDeDpi(double dpi)
{
    // The negated test also sends NaN to 1. The ratio to DPI_BASE is rounded half up: 1.5 times it
    // gives 2, 1.4 times gives 1. The result is kept between 1 and ESCALA_MAXIMA.
    if (!(dpi > 0)) return 1;
    const double n = std::floor(dpi / DPI_BASE + 0.5);
    return n < 1 ? 1 : n > ESCALA_MAXIMA ? ESCALA_MAXIMA : static_cast<int>(n);
}

int posicionQueCabe(int posicion, int largo, int inicio, int espacio)
{
    // Example: position 1800 and length 400 in a space of 1920 from 0 give 1520; a length of 2000
    // would give -80, raised to 0, so the start stays visible.
    return std::max(inicio, std::min(posicion, inicio + espacio - largo));
}

int escalaQueCabe(int escala, Medida ventana, Medida area)
{
    if (area.ancho <= 0 || area.alto <= 0) return escala;
    int n = escala;
    // Products in long long cannot overflow. Example: scale 3, window 800 × 600, area 1920 × 1080:
    // at 3 the 2400 width is too wide, at 2 the 1200 height is too tall, so the result is 1.
    while (n > 1 && (static_cast<long long>(n) * ventana.ancho > area.ancho ||
                     static_cast<long long>(n) * ventana.alto > area.alto))
        --n;
    return n;
}

int escalaElegida(const AvisosEscala& avisos, const Encaje& encaje, std::vector<std::string>* advertencias)
{
    const auto advertir = [advertencias](const std::string& texto) {
        if (advertencias) advertencias->push_back(texto);
    };
    const std::string del1alMaximo = " no es un número del 1 al " + std::to_string(ESCALA_MAXIMA);
    int escala = 0;
    // A pedida outside 1 to ESCALA_MAXIMA falls through to the variables without a warning.
    if (avisos.pedida >= 1 && avisos.pedida <= ESCALA_MAXIMA) escala = avisos.pedida;
    if (!escala && avisos.variablePrograma) {
        escala = leerEscalaPedida(recortar(avisos.variablePrograma));
        if (!escala)
            advertir("TABLEXO_ESCALA=«" + textoMostrable(avisos.variablePrograma) + "»" + del1alMaximo +
                     "; se usa la escala que anuncia el escritorio.");
    }
    if (!escala && avisos.variableGdk) {
        escala = leerEscalaPedida(recortar(avisos.variableGdk));
        if (!escala) advertir("GDK_SCALE=«" + textoMostrable(avisos.variableGdk) + "»" + del1alMaximo + "; se pasa por alto.");
    }
    std::string dpi;
    if (!escala && textoDpi(avisos.recursos, dpi)) {
        if (const double d = leerDpi(dpi))
            escala = escalaDeDpi(d);
        else
            advertir("Xft.dpi=«" + textoMostrable(dpi) + "» no es un número de puntos por pulgada mayor que 0 y menor que " +
                     std::to_string(static_cast<int>(DPI_TOPE)) + "; se pasa por alto.");
    }
    if (!escala) escala = 1;

    // The fit applies to whichever source won; the default of 1 is never lowered.
    const int cabe = escalaQueCabe(escala, encaje.ventana, encaje.area);
    if (cabe < escala)
        advertir("a escala " + std::to_string(escala) + " las ventanas no caben en la pantalla (" +
                 std::to_string(encaje.area.ancho) + " × " + std::to_string(encaje.area.alto) + "); se usa la escala " +
                 std::to_string(cabe) + ".");
    return cabe;
}
