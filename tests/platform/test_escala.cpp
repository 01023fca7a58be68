// The factor of a dense screen, from what the person and the desktop say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Escala.h"

namespace {

TEST(Escala, DotsPerInchRoundToTheNearestFactorHalvesUp)
{
    const struct {
        double dpi;
        int escala;
    } casos[] = {
        {0, 1},     {-96, 1},   {48, 1},  {72, 1},  {96, 1},  {120, 1}, {143.9, 1}, {144, 2},
        {168, 2},   {192, 2},   {239.5, 2}, {240, 3}, {288, 3}, {384, 3}, {1e9, 3},
    };
    for (const auto& c : casos) EXPECT_EQ(escalaDeDpi(c.dpi), c.escala) << c.dpi;
}

// The densities the help gives are where the factors start.
TEST(Escala, EachFactorStartsAtTheDotsPerInchGivenForIt)
{
    for (int n = 2; n <= ESCALA_MAXIMA; ++n) {
        EXPECT_EQ(escalaDeDpi(dpiDesdeEscala(n)), n) << n;
        EXPECT_EQ(escalaDeDpi(dpiDesdeEscala(n) - 0.01), n - 1) << n;
    }
}

TEST(Escala, XftDpiIsReadFromTheResources)
{
    const struct {
        const char* recursos;
        double dpi;
    } casos[] = {
        {"", 0},
        {"Xft.dpi:\t192\n", 192},
        // As xrdb writes them, among others; the last of a name counts.
        {"Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
        {"Xft.dpi: 96\nXft.dpi: 240\n", 240},
        {"  Xft.dpi  :  120.5  ", 120.5},
        {"Xft.dpi:\t192", 192},  // no final new line
        // Not that name, or not a positive number.
        {"Xft.dpix:\t192\n*dpi:\t192\nXft.Dpi:\t192\n", 0},
        {"Xft.dpi:\n", 0},
        {"Xft.dpi:\tdoble\n", 0},
        {"Xft.dpi:\t192 ppp\n", 0},
        {"Xft.dpi:\t-192\n", 0},
        {"Xft.dpi:\t0\n", 0},
        {"Xft.dpi:\tnan\n", 0},
        {"Xft.dpi:\t1e999\n", 0},
        {"Xft.dpi:\t240\nXft.dpi:\tmal\n", 0},
        // Plain decimal numbers alone: no other base, exponent or sign, and
        // none whose factor passes the largest.
        {"Xft.dpi:\t0x100\n", 0},
        {"Xft.dpi:\t1e308\n", 0},
        {"Xft.dpi:\t1.44e2\n", 0},
        {"Xft.dpi:\t+144\n", 0},
        {"Xft.dpi:\t144.\n", 0},
        {"Xft.dpi:\t.5\n", 0},
        {"Xft.dpi:\tinf\n", 0},
        {"Xft.dpi:\t335.5\n", 335.5},
        {"Xft.dpi:\t336\n", 0},
        {"Xft.dpi:\t384\n", 0},
        {"Xft.dpi:\t18446744073709551712\n", 0},  // 2^64 + 96
        {"Xft.dpi:\t0000000000000000000000192\n", 192},
    };
    for (const auto& c : casos) EXPECT_EQ(dpiDeRecursos(c.recursos), c.dpi) << c.recursos;
}

TEST(Escala, ThePersonsRequestIsAWholeNumberFromOneToTheLargest)
{
    const struct {
        const char* texto;
        int escala;
    } casos[] = {
        {"1", 1}, {"2", 2}, {"3", 3}, {"0", 0}, {"4", 0}, {"", 0}, {"-2", 0},
        {"+2", 0}, {"2.0", 0}, {"2x", 0}, {" 2", 0}, {"dos", 0}, {"99999999999999999999", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(leerEscalaPedida(c.texto), c.escala) << '"' << c.texto << '"';
}

// The person's request first, then GDK_SCALE, then Xft.dpi; what cannot be read is passed over.
TEST(Escala, TheFirstThatIsSetAndSoundDecides)
{
    const std::string a192 = "Xft.dpi:\t192\n";
    const struct {
        const char* caso;
        AvisosEscala avisos;
        int escala;
    } casos[] = {
        {"nothing said", {0, nullptr, nullptr, ""}, 1},
        {"96 dpi", {0, nullptr, nullptr, "Xft.dpi:\t96\n"}, 1},
        {"200 %", {0, nullptr, nullptr, a192}, 2},
        {"300 %", {0, nullptr, nullptr, "Xft.dpi:\t288\n"}, 3},
        {"GDK_SCALE over Xft.dpi", {0, nullptr, "1", a192}, 1},
        {"GDK_SCALE alone", {0, nullptr, "2", ""}, 2},
        {"GDK_SCALE past the largest", {0, nullptr, "4", a192}, 2},
        {"GDK_SCALE huge", {0, nullptr, "999999", a192}, 2},
        {"GDK_SCALE huger", {0, nullptr, "9999999", a192}, 2},
        {"GDK_SCALE past 2^64", {0, nullptr, "18446744073709551618", a192}, 2},
        {"GDK_SCALE hexadecimal", {0, nullptr, "0x2", ""}, 1},
        {"GDK_SCALE with a sign", {0, nullptr, "+2", ""}, 1},
        {"GDK_SCALE with an exponent", {0, nullptr, "2e0", ""}, 1},
        {"TABLEXO_ESCALA with a carriage return", {0, "2\r", nullptr, ""}, 2},
        {"GDK_SCALE spaced", {0, nullptr, " 2 ", ""}, 2},
        {"GDK_SCALE empty", {0, nullptr, "", a192}, 2},
        {"GDK_SCALE 0", {0, nullptr, "0", a192}, 2},
        {"GDK_SCALE not whole", {0, nullptr, "1.5", ""}, 1},
        {"TABLEXO_ESCALA over the desktop", {0, "1", "2", a192}, 1},
        {"TABLEXO_ESCALA without a desktop", {0, "3", nullptr, ""}, 3},
        {"TABLEXO_ESCALA too large", {0, "5", nullptr, a192}, 2},
        {"TABLEXO_ESCALA unreadable", {0, "grande", "3", ""}, 3},
        {"the option over everything", {2, "1", "3", "Xft.dpi:\t288\n"}, 2},
        {"the option 1 on a dense screen", {1, nullptr, nullptr, a192}, 1},
        {"no option", {0, nullptr, nullptr, a192}, 2},
    };
    for (const auto& c : casos) EXPECT_EQ(escalaElegida(c.avisos), c.escala) << c.caso;
}

// One sentence for each value looked at and passed over, whatever its size,
// its control characters escaped; none for a value that is never looked at.
TEST(Escala, EachValuePassedOverIsToldOnce)
{
    const std::string comoEscritorio = "; se usa la escala que anuncia el escritorio.";
    const std::string gdk = "» no es un número del 1 al 3; se pasa por alto.";
    const std::string dpi = "» no es un número de puntos por pulgada mayor que 0 y menor que 336; se pasa por alto.";
    const struct {
        const char* caso;
        AvisosEscala avisos;
        int escala;
        std::vector<std::string> advertencias;
    } casos[] = {
        {"all sound", {0, "2", "3", "Xft.dpi:\t288\n"}, 2, {}},
        {"a carriage return is a blank", {0, "2\r", nullptr, ""}, 2, {}},
        {"blanks around", {0, " \t3\n", " 2 ", ""}, 3, {}},
        {"what is never looked at", {2, "x", "y", "Xft.dpi:\tz\n"}, 2, {}},
        {"TABLEXO_ESCALA", {0, "dos", nullptr, ""}, 1, {"TABLEXO_ESCALA=«dos» no es un número del 1 al 3" + comoEscritorio}},
        {"TABLEXO_ESCALA empty", {0, "", "2", ""}, 2, {"TABLEXO_ESCALA=«» no es un número del 1 al 3" + comoEscritorio}},
        {"GDK_SCALE 999999", {0, nullptr, "999999", ""}, 1, {"GDK_SCALE=«999999" + gdk}},
        {"GDK_SCALE 9999999", {0, nullptr, "9999999", ""}, 1, {"GDK_SCALE=«9999999" + gdk}},
        {"GDK_SCALE 0", {0, nullptr, "0", ""}, 1, {"GDK_SCALE=«0" + gdk}},
        {"Xft.dpi in hexadecimal", {0, nullptr, nullptr, "Xft.dpi:\t0x100\n"}, 1, {"Xft.dpi=«0x100" + dpi}},
        {"Xft.dpi with an exponent", {0, nullptr, nullptr, "Xft.dpi:\t1e308\n"}, 1, {"Xft.dpi=«1e308" + dpi}},
        {"every one", {0, "4", "-1", "Xft.dpi:\t-96\n"}, 1,
         {"TABLEXO_ESCALA=«4» no es un número del 1 al 3" + comoEscritorio, "GDK_SCALE=«-1" + gdk, "Xft.dpi=«-96" + dpi}},
        {"an escape sequence", {0, "\x1b[2J\x1b]0;x\a", nullptr, ""}, 1,
         {"TABLEXO_ESCALA=«\\x1b[2J\\x1b]0;x\\x07» no es un número del 1 al 3" + comoEscritorio}},
        {"lines and tabs", {0, nullptr, "2\n3\t4\r5", ""}, 1, {"GDK_SCALE=«2\\n3\\t4\\r5" + gdk}},
        {"delete", {0, nullptr, "2\x7f", ""}, 1, {"GDK_SCALE=«2\\x7f" + gdk}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> advertencias;
        EXPECT_EQ(escalaElegida(c.avisos, {}, &advertencias), c.escala) << c.caso;
        EXPECT_EQ(advertencias, c.advertencias) << c.caso;
    }
}

TEST(Escala, TheLargestFactorAtWhichTheWindowFits)
{
    const Medida ventana{400, 500};
    const struct {
        int escala;
        Medida area;
        int cabe;
    } casos[] = {
        {3, {1200, 1500}, 3}, {3, {1199, 1500}, 2}, {3, {1200, 1499}, 2}, {3, {800, 1000}, 2},
        {3, {799, 1000}, 1},  {2, {300, 300}, 1},   {1, {300, 300}, 1},   {3, {0, 0}, 3},
    };
    for (const auto& c : casos)
        EXPECT_EQ(escalaQueCabe(c.escala, ventana, c.area), c.cabe) << c.escala << " in " << c.area.ancho << 'x' << c.area.alto;
}

// A window put where it would reach past the screen's room is moved back onto
// it, as far as it must; one larger than the room keeps its top and left on it.
TEST(Escala, AWindowIsMovedBackOntoTheScreen)
{
    const struct {
        int posicion, largo, inicio, espacio, queda;
    } casos[] = {
        {238, 900, 0, 1920, 238},   // fits: stays
        {476, 1118, 0, 1200, 82},   // past the bottom: moved up
        {-50, 300, 0, 1000, 0},     // before the start: moved on
        {100, 300, 30, 1000, 100},  // a panel above: fits below it
        {10, 300, 30, 1000, 30},    // under the panel: moved below it
        {200, 1500, 0, 1000, 0},    // larger than the room: its start on it
    };
    for (const auto& c : casos)
        EXPECT_EQ(posicionQueCabe(c.posicion, c.largo, c.inicio, c.espacio), c.queda) << c.posicion << '+' << c.largo;
}

// The factor the desktop announces, or the person asks for, lowered until the
// largest window fits the screen's work area, said once in the same sentence.
TEST(Escala, TheFactorIsLoweredUntilTheWindowsFitTheScreen)
{
    // The Tres en Raya window with its menu bar and a frame: 450 x (500 + 25), and 8 x 34.
    const Medida ventana{458, 559};
    const struct {
        const char* caso;
        Medida area;
        AvisosEscala avisos;
        int escala;
        std::vector<std::string> advertencias;
    } casos[] = {
        {"1024 x 768 at 288 dpi", {1024, 768}, {0, nullptr, nullptr, "Xft.dpi:\t288\n"}, 1,
         {"a escala 3 las ventanas no caben en la pantalla (1024 × 768); se usa la escala 1."}},
        {"1920 x 1080 with a panel, at 144 dpi", {1920, 1048}, {0, nullptr, nullptr, "Xft.dpi:\t144\n"}, 1,
         {"a escala 2 las ventanas no caben en la pantalla (1920 × 1048); se usa la escala 1."}},
        {"3840 x 2160 at 192 dpi", {3840, 2160}, {0, nullptr, nullptr, "Xft.dpi:\t192\n"}, 2, {}},
        {"2560 x 1440 at 288 dpi", {2560, 1440}, {0, nullptr, nullptr, "Xft.dpi:\t288\n"}, 2,
         {"a escala 3 las ventanas no caben en la pantalla (2560 × 1440); se usa la escala 2."}},
        {"--escala=3 on 1024 x 768", {1024, 768}, {3, nullptr, nullptr, ""}, 1,
         {"a escala 3 las ventanas no caben en la pantalla (1024 × 768); se usa la escala 1."}},
        {"TABLEXO_ESCALA=3 on 1024 x 768", {1024, 768}, {0, "3", nullptr, ""}, 1,
         {"a escala 3 las ventanas no caben en la pantalla (1024 × 768); se usa la escala 1."}},
        {"factor 1 on a screen too small", {320, 240}, {0, nullptr, nullptr, ""}, 1, {}},
        {"the screen unknown", {0, 0}, {0, nullptr, nullptr, "Xft.dpi:\t288\n"}, 3, {}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> advertencias;
        EXPECT_EQ(escalaElegida(c.avisos, {ventana, c.area}, &advertencias), c.escala) << c.caso;
        EXPECT_EQ(advertencias, c.advertencias) << c.caso;
    }
}

}  // namespace
