#ifndef PLATFORM_FLTK_X11_AREADETRABAJO_H
#define PLATFORM_FLTK_X11_AREADETRABAJO_H

// The monitors and their room for windows, read from the X server, and the
// program's windows put there by the one rule of placement (Colocacion.h):
// what the windows, the boxes, the chooser and the menus share. Nothing here
// opens the display: before it is open every area is unknown (all 0).

#include "platform/AnunciosDelGestor.h"

class Fl_Window;

// The window manager's frame, which cannot be asked before a window shows:
// room, at factor 1, for borders and a title bar as thick as common ones.
constexpr Medida MARCO_PREVISTO{8, 34};

// The first monitor's work area: the part the desktop's panels leave free,
// as the window manager announces it (_NET_WORKAREA), checked
// (areaEnElMonitor). For what has no place yet: the main window at the
// program's start, and the factor chosen then.
Rectangulo areaDelPrimerMonitor();

// The place of ventana, drawn at factor escala, with the window manager's
// frame: the frame it announces, or the expected one (MARCO_PREVISTO) until
// it has framed the window.
Rectangulo conSuMarco(Fl_Window& ventana, int escala);

// The work area, as above, of the monitor that a window with its frame at
// conMarco belongs to (monitorDe).
Rectangulo areaDelMonitorDe(const Rectangulo& conMarco);
// That of the window ventana, drawn at factor escala; of the first monitor
// for null.
Rectangulo areaDelMonitorDe(Fl_Window* ventana, int escala);

// Moves ventana, drawn at factor escala, so that it lies with its frame
// within area (encajado): a window that fits stays where it is.
void colocarEnElArea(Fl_Window& ventana, int escala, const Rectangulo& area);

#endif
