#ifndef PLATFORM_FLTK_X11_MARCOX11_H
#define PLATFORM_FLTK_X11_MARCOX11_H

// The window manager's frame around a window, side by side. FLTK 1.3 gives
// only the framed window's whole size (decorated_w, decorated_h), not how
// the frame divides among the sides: where the client area lies inside it,
// which putting one window's frame over another's needs.

#include "platform/AnunciosDelGestor.h"

class Fl_Window;

// How far the window manager's frame reaches beyond a window's client area on
// each side, as it announces it (marcoCreible); all 0 without a window
// manager, before it has framed the window, or when what is announced makes
// no sense.
Marco marcoDe(Fl_Window* ventana);

#endif
