// The display over FLTK: a display that cannot be opened is a plain false,
// where FLTK would end the program; nothing that reads from it opens it;
// once open, its connection is FLTK's, and
// a request the X server refuses is told as a warning while the program goes
// on, as FLTK does when it opens the display itself, also after another
// library (GTK) has put its own handler in place.

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Pantalla.h"
#include "platform/fltk/x11/AreaDeTrabajo.h"
#include "platform/fltk/x11/ErroresX11.h"
#include "platform/fltk/x11/RecursosX11.h"

namespace {

TEST(Pantalla, ADisplayThatCannotBeOpenedIsAFalseAndLeavesFltkWithoutOne)
{
    const char* antes = std::getenv("DISPLAY");
    const std::string pantalla = antes ? antes : "";
    setenv("DISPLAY", ":4242", 1);  // no server there
    EXPECT_FALSE(abrirPantalla());
    EXPECT_EQ(fl_display, nullptr);
    EXPECT_EQ(nombrePantalla(), ":4242");
    if (antes)
        setenv("DISPLAY", pantalla.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

// What the program reads from the display waits for it to be opened, at the
// program's start: asking earlier opens nothing.
TEST(Pantalla, ItsReadersOpenNothingBeforeTheDisplayIsOpen)
{
    ASSERT_EQ(fl_display, nullptr);
    EXPECT_EQ(recursosX11(), "");
    const Rectangulo area = areaDelPrimerMonitor();
    EXPECT_EQ(area.ancho, 0);
    EXPECT_EQ(area.alto, 0);
    EXPECT_EQ(areaDelMonitorDe(Rectangulo{10, 10, 100, 100}).ancho, 0);
    EXPECT_EQ(fl_display, nullptr);
}

std::string avisos;

void recogerAviso(const char* formato, ...)
{
    char texto[512];
    va_list argumentos;
    va_start(argumentos, formato);
    std::vsnprintf(texto, sizeof texto, formato, argumentos);
    va_end(argumentos);
    avisos += texto;
    avisos += '\n';
}

// A request the server refuses on that connection: a window that is gone.
void pedirVentanaIda(Display* d)
{
    const Window ida = XCreateSimpleWindow(d, RootWindow(d, DefaultScreen(d)), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(d, ida);
    XMapWindow(d, ida);
    XSync(d, False);
}

int erroresAjenos = 0;

int manejadorAjeno(Display*, XErrorEvent*)
{
    ++erroresAjenos;
    return 0;
}

TEST(Pantalla, OnceOpenItIsFltksAndARefusedRequestIsToldWithoutEndingTheProgram)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(abrirPantalla());
    Display* abierta = fl_display;
    ASSERT_NE(abierta, nullptr);
    EXPECT_TRUE(abrirPantalla());
    fl_open_display();  // as FLTK's windows do: nothing more is opened
    EXPECT_EQ(fl_display, abierta);

    Fl::warning = recogerAviso;
    // A window that is gone: the server answers BadWindow.
    pedirVentanaIda(fl_display);
    EXPECT_NE(avisos.find("BadWindow"), std::string::npos) << avisos;
}

TEST(Pantalla, AnotherLibrarysHandlerOfErrorsKeepsOnlyTheErrorsOfItsOwnConnection)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(abrirPantalla());
    Fl::warning = recogerAviso;
    // As GTK does when it starts, with a connection of its own; its handler
    // would end the program at an error on the program's connection.
    Display* suya = XOpenDisplay(nullptr);
    ASSERT_NE(suya, nullptr);
    XSetErrorHandler(manejadorAjeno);
    atenderErroresX11();

    avisos.clear();
    erroresAjenos = 0;
    pedirVentanaIda(fl_display);
    EXPECT_NE(avisos.find("BadWindow"), std::string::npos) << avisos;
    EXPECT_EQ(erroresAjenos, 0);

    avisos.clear();
    pedirVentanaIda(suya);
    EXPECT_EQ(erroresAjenos, 1);
    EXPECT_EQ(avisos, "");
    XCloseDisplay(suya);
}

}  // namespace
