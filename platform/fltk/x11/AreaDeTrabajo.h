#ifndef PLATFORM_FLTK_X11_AREADETRABAJO_H
#define PLATFORM_FLTK_X11_AREADETRABAJO_H

// The room the screen has for windows: the one reading of it that the
// windows, the boxes and the chooser share.

#include "platform/AnunciosDelGestor.h"

// The first monitor's work area: the part the desktop's panels leave free,
// as the window manager announces it (_NET_WORKAREA), checked
// (areaEnElMonitor): the whole monitor where it announces none, or one that
// makes no sense. All 0 while no display is open: it asks through the
// program's own connection and never opens one.
Rectangulo areaDeTrabajo();
// The work area, as above, of the monitor holding the point (x, y); the first
// monitor's when none holds it.
Rectangulo areaDeTrabajoEn(int x, int y);

class Fl_Window;

// The window manager's frame, which cannot be asked before a window shows:
// room, at factor 1, for borders and a title bar as thick as common ones.
constexpr Medida MARCO_PREVISTO{8, 34};

// Moves a window drawn at factor escala so that it lies with its expected
// frame within the first monitor's work area, as far as it can; a window
// that fits stays where it is.
void colocarEnElArea(Fl_Window& ventana, int escala);

#endif
