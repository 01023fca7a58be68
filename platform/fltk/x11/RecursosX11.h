#ifndef PLATFORM_FLTK_X11_RECURSOSX11_H
#define PLATFORM_FLTK_X11_RECURSOSX11_H

// The X resources the desktop announces, which FLTK 1.3 does not read.

#include <string>

// The X resources of the program's display: "name:\tvalue" lines; empty
// without resources, and while no display is open. It reads through the
// program's own connection and never opens one.
std::string recursosX11();

#endif
