#ifndef TOOLS_ICONO_H
#define TOOLS_ICONO_H

// The program's icon: a Connect 4 board with a winning diagonal. One
// description gives both the SVG file the package installs and the pixels
// that the program hands its windows, so the two cannot drift apart.

#include <string>

#include "tools/Raster.h"

// The icon as an SVG document of 256 by 256 units.
std::string iconoSVG();

// The icon drawn lado by lado pixels, transparent around the board.
Raster dibujarIcono(int lado);

#endif
