/*
 * Placement rules built on posicionQueCabe: a window's monitor is chosen by the distance from its
 * framed centre, and windows and centred boxes are slid along each axis into a room.
 */
#include "platform/Colocacion.h"

#include <limits>

#include "platform/Escala.h"

namespace {

// How far a point is from a stretch of a line, on that line.
double distancia(long long punto, int inicio, int largo)
{
    if (punto < inicio) return static_cast<double>(inicio - punto);
    const long long fin = 0LL + inicio + largo;
    // Past the end the distance counts from the last pixel: start 0, length 1920 and point 1920
    // give 1.
    return punto < fin ? 0 : static_cast<double>(punto - fin + 1);
}

}  // namespace

int monitorDe(const Rectangulo& conMarco, const std::vector<Rectangulo>& monitores)
{
    const long long cx = conMarco.x + conMarco.ancho / 2LL;
    const long long cy = conMarco.y + conMarco.alto / 2LL;
    int elegido = -1;
    double menor = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < monitores.size(); ++i) {
        const Rectangulo& m = monitores[i];
        // Empty monitors are skipped; ties keep the lower index, since only a strictly smaller
        // squared distance replaces the choice.
        if (m.ancho <= 0 || m.alto <= 0) continue;
        const double dx = distancia(cx, m.x, m.ancho), dy = distancia(cy, m.y, m.alto);
        const double d = dx * dx + dy * dy;
        if (d < menor) {
            menor = d;
            elegido = static_cast<int>(i);
        }
    }
    return elegido;
}

Rectangulo encajado(const Rectangulo& conMarco, const Rectangulo& area)
{
    if (area.ancho <= 0 || area.alto <= 0) return conMarco;
    Rectangulo r = conMarco;
    r.x = posicionQueCabe(conMarco.x, conMarco.ancho, area.x, area.ancho);
    r.y = posicionQueCabe(conMarco.y, conMarco.alto, area.y, area.alto);
    return r;
}

Rectangulo centradoSobre(Medida medida, const Rectangulo& sobre, const Rectangulo& area)
{
    // Halving in long long keeps the sums from overflowing. Example: sobre 800 × 600 at (100, 100)
    // and a 400 × 200 box give (300, 300) before fitting.
    const Rectangulo centrado{static_cast<int>(sobre.x + (sobre.ancho - medida.ancho) / 2LL),
                              static_cast<int>(sobre.y + (sobre.alto - medida.alto) / 2LL), medida.ancho, medida.alto};
    return encajado(centrado, area);
}
