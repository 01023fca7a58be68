#ifndef PLATFORM_FLTK_X11_H
#define PLATFORM_FLTK_X11_H

// What the program asks of the X server that FLTK 1.3 has no call for. Each
// has a file of its own, named for it.

#include <string>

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

// Drops the clicks and keys that the X server queued while the program
// blocked, so that they are not played once the loop runs again.
void descartarEntrada();

// The X resources of the display (opened here if need be): "name:\tvalue"
// lines; empty without a display or resources.
std::string recursosX11();

#endif
