#ifndef PLATFORM_FLTK_X11_MARCOX11_H
#define PLATFORM_FLTK_X11_MARCOX11_H

// The window manager's frame around a window, which FLTK 1.3 does not report.

#include "platform/AnunciosDelGestor.h"

class Fl_Window;

// How far the window manager's frame reaches beyond a window's client area on
// each side, as it announces it (marcoCreible); all 0 without a window
// manager, before it has framed the window, or when what is announced makes
// no sense.
Marco marcoDe(Fl_Window* ventana);

#endif
