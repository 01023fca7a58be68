// The one rule of placement on a desktop of one or more monitors: which
// monitor a window belongs to, and how little it moves to lie within that
// monitor's room.

#include <gtest/gtest.h>

#include <vector>

#include "platform/Colocacion.h"

namespace {

// Two monitors side by side of different heights: under the shorter (the
// right one) lies a strip that no monitor shows.
const std::vector<Rectangulo> DOS{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

bool iguales(const Rectangulo& a, const Rectangulo& b)
{
    return a.x == b.x && a.y == b.y && a.ancho == b.ancho && a.alto == b.alto;
}

TEST(Colocacion, AWindowBelongsToTheMonitorOfItsCentreElseTheNearest)
{
    const struct {
        Rectangulo ventana;
        int monitor;
    } casos[] = {
        {{100, 100, 400, 400}, 0},
        {{2000, 100, 400, 400}, 1},
        {{1800, 100, 400, 400}, 1},       // straddling: its centre is past 1920
        {{1700, 100, 400, 400}, 0},       // straddling: its centre is before 1920
        {{2500, 1030, 400, 100}, 1},      // in the strip under the shorter: the one above
        {{-900, 300, 400, 300}, 0},       // left of everything
        {{5000, 5000, 10, 10}, 1},        // far below on the right
        {{2000000000, 0, 2000000000, 10}, 1},  // sums past the largest int
    };
    for (const auto& c : casos) {
        EXPECT_EQ(monitorDe(c.ventana, DOS), c.monitor) << c.ventana.x << ',' << c.ventana.y;
    }
    EXPECT_EQ(monitorDe({0, 0, 10, 10}, {}), -1);
    EXPECT_EQ(monitorDe({0, 0, 10, 10}, {{0, 0, 0, 0}}), -1);  // a monitor of no size is none
}

TEST(Colocacion, AWindowThatFitsStaysElseMovesTheLeastWithinItsMonitor)
{
    const Rectangulo derecho = DOS[1];
    const struct {
        Rectangulo ventana, queda;
    } casos[] = {
        {{2000, 100, 400, 400}, {2000, 100, 400, 400}},     // fits: stays
        {{3000, 100, 400, 400}, {2800, 100, 400, 400}},     // past the right edge: flush with it
        {{2000, 900, 400, 400}, {2000, 624, 400, 400}},     // into the strip below: up onto the monitor
        {{1800, 100, 400, 400}, {1920, 100, 400, 400}},     // over the left edge: onto the monitor
        {{2000, 100, 1500, 1200}, {1920, 0, 1500, 1200}},   // larger than the monitor: its corner on it
    };
    for (const auto& c : casos) {
        EXPECT_TRUE(iguales(encajado(c.ventana, derecho), c.queda)) << c.ventana.x << ',' << c.ventana.y;
    }
    const Rectangulo v{-50, 7000, 10, 10};
    EXPECT_TRUE(iguales(encajado(v, {}), v));  // no room known: left as it is
}

TEST(Colocacion, ABoxIsCentredOnItsWindowThenFittedToTheRoom)
{
    const Rectangulo derecho = DOS[1];
    EXPECT_TRUE(iguales(centradoSobre({200, 100}, {2000, 100, 400, 300}, derecho), {2100, 200, 200, 100}));
    // A window in the bottom-right corner: the box is pulled back onto the monitor.
    EXPECT_TRUE(iguales(centradoSobre({600, 300}, {2900, 800, 300, 224}, derecho), {2600, 724, 600, 300}));
}

}  // namespace
