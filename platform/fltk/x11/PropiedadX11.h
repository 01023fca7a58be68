#ifndef PLATFORM_FLTK_X11_PROPIEDADX11_H
#define PLATFORM_FLTK_X11_PROPIEDADX11_H

// A window's property that another client (the window manager, or any other)
// has set: the program reads it itself where FLTK 1.3 does not, or reads it
// without checking what it holds.

#include <X11/X.h>

#include "platform/AnunciosDelGestor.h"

// Up to cuantos values of the property nombre of ventana on the program's
// display, when it holds 32-bit cardinals (type CARDINAL, format 32); none
// when it is missing, of another type or format, or no display is open.
// What the values say is for the caller to check.
Cardinales cardinalesDe(Window ventana, const char* nombre, long cuantos);

#endif
