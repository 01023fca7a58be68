// The display over FLTK: a display that cannot be opened is a plain false,
// where FLTK would end the program; once open, its connection is FLTK's, and
// a request the X server refuses is told as a warning while the program goes
// on, as FLTK does when it opens the display itself.

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Pantalla.h"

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
    const Window ida = XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(fl_display, ida);
    XMapWindow(fl_display, ida);
    XSync(fl_display, False);
    EXPECT_NE(avisos.find("BadWindow"), std::string::npos) << avisos;
}

}  // namespace
