#ifndef PLATFORM_PANTALLA_H
#define PLATFORM_PANTALLA_H

// The screen the windows are shown on: the one connection to its display,
// and the factor by which the windows are drawn larger on a dense one.

#include <string>
#include <vector>

// Opens the display the windows are shown on and keeps the connection for
// the whole program: every window, box and dialog uses it, and nothing else
// opens one. The program calls it once, first thing when it is to show a
// window. True at once when it is open already; false when it cannot be
// opened. Never closed and opened again: an X server whose only client is the
// program resets as that client leaves, and a connection made a moment later
// is refused.
bool abrirPantalla();
// The name of the display the windows are shown on, as the environment
// gives it (":0", for instance); empty when none is named.
std::string nombrePantalla();

// The factor by which the windows are drawn larger on a dense screen
// (platform/Escala.h): the one fijarEscala gave, else the one the person's
// environment or the desktop announces, found out on the first call and kept.
// What the desktop announces is read on the open display: the program opens
// it first, and without one only the person's choice and GDK_SCALE count.
// Windows, canvases and boxes take sizes and points at factor 1 and draw them
// this many times larger.
int escalaPantalla();
// The person's choice of factor, 1 to ESCALA_MAXIMA (0: the desktop's), made
// before the first call of escalaPantalla.
void fijarEscala(int n);
// The largest client area a window of the program takes, at factor 1, given
// before the first call of escalaPantalla: the factor is lowered until such a
// window, with its menu bar and the window manager's frame, fits the
// screen's work area. Without it the factor is not lowered.
void fijarAreaMayor(int ancho, int alto);
// What choosing the factor has to tell the person, one sentence each, in
// Spanish: a value passed over, a factor lowered to fit the screen. The
// factor is chosen first if it was not yet.
const std::vector<std::string>& advertenciasEscala();

#endif
