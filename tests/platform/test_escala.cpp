// The factor of a dense screen, from what the person and the desktop say.

#include <gtest/gtest.h>

#include <string>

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
        {"GDK_SCALE capped", {0, nullptr, "4", ""}, 3},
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

}  // namespace
