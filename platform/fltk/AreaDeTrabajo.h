#ifndef PLATFORM_FLTK_AREADETRABAJO_H
#define PLATFORM_FLTK_AREADETRABAJO_H

// The room the screen has for windows.

#include "platform/Escala.h"

// The size of the first monitor's work area: the part the desktop's panels
// leave free (_NET_WORKAREA, where the window manager gives it), else the
// whole monitor; 0 x 0 while no display is open. It asks through the
// program's own connection and never opens one.
Medida areaDeTrabajo();

#endif
