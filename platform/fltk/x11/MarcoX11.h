#ifndef PLATFORM_FLTK_X11_MARCOX11_H
#define PLATFORM_FLTK_X11_MARCOX11_H

// The window manager's frame around a window, side by side. FLTK 1.3 gives
// only the framed window's whole size (decorated_w, decorated_h), not how
// the frame divides among the sides: where the client area lies inside it,
// which putting one window's frame over another's needs.

class Fl_Window;

// How far the window manager's frame reaches beyond a window's client area on
// each side; all 0 without a window manager or before it has framed the window.
struct Marco {
    int izquierda = 0;
    int derecha = 0;
    int arriba = 0;
    int abajo = 0;
};
Marco marcoDe(Fl_Window* ventana);

#endif
