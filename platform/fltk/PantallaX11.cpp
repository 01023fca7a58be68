// Whether a display can be opened, asked of Xlib before FLTK tries: FLTK 1.3
// ends the program with its own English message when it cannot open one.

#include <X11/Xlib.h>

#include "platform/Aplicacion.h"

std::string nombrePantalla() { return XDisplayName(nullptr); }

bool pantallaDisponible()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XCloseDisplay(d);
    return true;
}
