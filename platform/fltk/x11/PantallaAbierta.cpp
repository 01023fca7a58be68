/*
 * Checks that the display is open, and waits for the X server to finish pending requests.
 */
#include "platform/fltk/x11/PantallaAbierta.h"

#include <FL/x.H>

#include <stdexcept>

void exigirPantalla()
{
    if (!fl_display) throw std::logic_error("la pantalla no está abierta: el programa la abre al empezar");
}

void esperarAlServidor()
{
    if (fl_display) XSync(fl_display, False);
}
