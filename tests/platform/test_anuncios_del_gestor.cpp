// What the window manager announces about the screen, as any client can set
// it: huge values, values that read as negative, zero, areas off the monitor
// and short properties never overflow and never leave a window a room (or a
// frame) that makes no sense.

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "platform/AnunciosDelGestor.h"

// Found by the tests' comparisons beside the types, in the global namespace.
bool operator==(const Rectangulo& a, const Rectangulo& b)
{
    return a.x == b.x && a.y == b.y && a.ancho == b.ancho && a.alto == b.alto;
}
bool operator==(const Marco& a, const Marco& b)
{
    return a.izquierda == b.izquierda && a.derecha == b.derecha && a.arriba == b.arriba && a.abajo == b.abajo;
}
std::ostream& operator<<(std::ostream& o, const Rectangulo& r)
{
    return o << r.x << ' ' << r.y << ' ' << r.ancho << 'x' << r.alto;
}
std::ostream& operator<<(std::ostream& o, const Marco& m)
{
    return o << m.izquierda << ' ' << m.derecha << ' ' << m.arriba << ' ' << m.abajo;
}

namespace {

// 0xFFFFFFFF as Xlib hands it over on a 64-bit machine: sign-extended.
constexpr long MENOS_UNO = -1;
constexpr long MAXIMO = 0xFFFFFFFFL;  // the same cardinal, upper bits clear

TEST(AnunciosDelGestor, TheWorkAreaIsThePartOfTheMonitorItCoversOrTheWholeMonitor)
{
    const Rectangulo monitor{0, 0, 1280, 1024};
    const struct {
        const char* caso;
        Cardinales anunciada;
        Rectangulo area;
    } casos[] = {
        {"a panel at the top", {0, 30, 1280, 994}, {0, 30, 1280, 994}},
        {"panels left and below", {48, 0, 1232, 984}, {48, 0, 1232, 984}},
        {"the whole monitor", {0, 0, 1280, 1024}, monitor},
        {"larger than the monitor", {0, 0, 4000, 3000}, monitor},
        {"the largest int", {1, 1, INT_MAX, INT_MAX}, {1, 1, 1279, 1023}},
        {"the largest cardinal", {0, 0, MAXIMO, MAXIMO}, monitor},
        {"the largest cardinal, sign-extended", {0, 0, MENOS_UNO, MENOS_UNO}, monitor},
        {"a start past the largest int", {MAXIMO, MAXIMO, MAXIMO, MAXIMO}, monitor},
        {"empty", {0, 0, 0, 0}, monitor},
        {"off the monitor", {2000, 2000, 500, 500}, monitor},
        {"half on it", {1000, 0, 1280, 1024}, monitor},
        {"less than half its height", {0, 0, 1280, 511}, monitor},
        {"exactly half", {0, 0, 640, 512}, {0, 0, 640, 512}},
        {"three values", {0, 30, 1280}, monitor},
        {"none", {}, monitor},
        {"more than one desktop's", {0, 30, 1280, 994, 0, 0, 10, 10}, {0, 30, 1280, 994}},
    };
    for (const auto& c : casos) EXPECT_EQ(areaEnElMonitor(c.anunciada, monitor), c.area) << c.caso;
}

TEST(AnunciosDelGestor, TheWorkAreaIsCutToAMonitorBesideTheFirst)
{
    const Rectangulo segundo{1280, 0, 1920, 1080};
    // Two monitors side by side, a panel along the top of both.
    EXPECT_EQ(areaEnElMonitor({0, 30, 3200, 1050}, segundo), (Rectangulo{1280, 30, 1920, 1050}));
    // An area on the first monitor alone leaves the second whole.
    EXPECT_EQ(areaEnElMonitor({0, 30, 1280, 994}, segundo), segundo);
}

TEST(AnunciosDelGestor, AFrameTakingHalfTheScreenOrMoreIsNone)
{
    const Medida pantalla{1280, 1024};
    const struct {
        const char* caso;
        Cardinales anunciado;
        Marco marco;
    } casos[] = {
        {"openbox's", {1, 1, 23, 4}, {1, 1, 23, 4}},
        {"none", {0, 0, 0, 0}, {}},
        {"the largest int", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {}},
        {"the largest cardinal", {MAXIMO, 0, 0, 0}, {}},
        {"the largest cardinal, sign-extended", {MENOS_UNO, MENOS_UNO, MENOS_UNO, MENOS_UNO}, {}},
        {"half the width", {320, 320, 10, 10}, {}},
        {"just under half the width", {320, 319, 10, 10}, {320, 319, 10, 10}},
        {"half the height", {4, 4, 500, 12}, {}},
        {"three values", {1, 1, 23}, {}},
        {"no values", {}, {}},
    };
    for (const auto& c : casos) EXPECT_EQ(marcoCreible(c.anunciado, pantalla), c.marco) << c.caso;
}

}  // namespace
