#ifndef PLATFORM_FLTK_X11_AREADETRABAJO_H
#define PLATFORM_FLTK_X11_AREADETRABAJO_H

// The room the screen has for windows.

#include "platform/Escala.h"

// The size of the first monitor's work area: the part the desktop's panels
// leave free (_NET_WORKAREA, where the window manager gives it), else the
// whole monitor; 0 x 0 while no display is open. It asks through the
// program's own connection and never opens one.
Medida areaDeTrabajo();

class Fl_Window;

// The window manager's frame, which cannot be asked before a window shows:
// room, at factor 1, for borders and a title bar as thick as common ones.
constexpr Medida MARCO_PREVISTO{8, 34};

// Moves a window drawn at factor escala so that it lies with its expected
// frame within the first monitor's work area, as far as it can; a window
// that fits stays where it is.
void colocarEnElArea(Fl_Window& ventana, int escala);

#endif
