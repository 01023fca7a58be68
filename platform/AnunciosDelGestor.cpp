/*
 * Both checks take each announced value as an unsigned 32-bit number widened to long long, so sums
 * and intersections cannot overflow.
 */
#include "platform/AnunciosDelGestor.h"

#include <algorithm>
#include <cstdint>

namespace {

// One value as the cardinal it stands for, in a type wide enough that sums
// of several cannot overflow.
long long cardinal(long v) { return static_cast<long long>(static_cast<std::uint32_t>(v)); }

// Whether largo leaves at least half of total.
bool mitadOMas(long long largo, int total) { return 2 * largo >= total; }

}  // namespace

Rectangulo areaEnElMonitor(const Cardinales& anunciada, Rectangulo monitor)
{
    if (anunciada.size() < 4) return monitor;
    // cardinal keeps the low 32 bits as unsigned: a long of -1 becomes 4294967295, far past any
    // monitor, so the intersection comes out empty.
    const long long x = cardinal(anunciada[0]), y = cardinal(anunciada[1]);
    const long long izquierda = std::max<long long>(x, monitor.x), arriba = std::max<long long>(y, monitor.y);
    const long long derecha = std::min<long long>(x + cardinal(anunciada[2]), 0LL + monitor.x + monitor.ancho);
    const long long abajo = std::min<long long>(y + cardinal(anunciada[3]), 0LL + monitor.y + monitor.alto);
    const long long ancho = derecha - izquierda, alto = abajo - arriba;
    // Example: a 1920 × 1080 monitor at (0, 0) and an area (0, 32, 1920, 1048) give 1920 × 1048,
    // since 2 × 1048 ≥ 1080; an area 500 high would give the whole monitor.
    if (ancho <= 0 || alto <= 0 || !mitadOMas(ancho, monitor.ancho) || !mitadOMas(alto, monitor.alto)) return monitor;
    return {static_cast<int>(izquierda), static_cast<int>(arriba), static_cast<int>(ancho), static_cast<int>(alto)};
}

Marco marcoCreible(const Cardinales& anunciado, Medida pantalla)
{
    if (anunciado.size() < 4) return {};
    const long long izquierda = cardinal(anunciado[0]), derecha = cardinal(anunciado[1]);
    const long long arriba = cardinal(anunciado[2]), abajo = cardinal(anunciado[3]);
    // On a 1920-wide screen, a left plus right of 960 already counts as half and is refused.
    if (mitadOMas(izquierda + derecha, pantalla.ancho) || mitadOMas(arriba + abajo, pantalla.alto)) return {};
    return {static_cast<int>(izquierda), static_cast<int>(derecha), static_cast<int>(arriba), static_cast<int>(abajo)};
}
