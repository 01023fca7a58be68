#ifndef PLATFORM_ANUNCIOSDELGESTOR_H
#define PLATFORM_ANUNCIOSDELGESTOR_H

// What the window manager announces about the screen (the room its panels
// leave, the frame it draws around a window), checked before the program
// places a window or a box by it. Any client of the display can set those
// announcements to anything, so every value is taken as it comes and a
// reading that makes no sense is passed over. Nothing here asks the X server:
// the window layer hands over what it read.

#include <vector>

#include "platform/Escala.h"

// A part of the screen in pixels: its left and top, its width and height.
struct Rectangulo {
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
};

// How far the window manager's frame reaches beyond a window's client area
// on each side.
struct Marco {
    int izquierda = 0;
    int derecha = 0;
    int arriba = 0;
    int abajo = 0;
};

// The values of a property of 32-bit cardinals as Xlib hands them over: in
// longs, whatever their upper bits hold.
using Cardinales = std::vector<long>;

// The room for windows on a monitor, from the work area the window manager
// announces (left, top, width, height): the part of it on the monitor; the
// whole monitor when fewer than four values are given, or when that part
// leaves less than half the monitor's width or height, since panels never
// take that much.
Rectangulo areaEnElMonitor(const Cardinales& anunciada, Rectangulo monitor);

// A window's frame from the extents the window manager announces (left,
// right, top, bottom): none (all 0) when fewer than four values are given,
// or when the frame would take half the screen's width or height or more.
Marco marcoCreible(const Cardinales& anunciado, Medida pantalla);

#endif
