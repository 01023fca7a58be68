#ifndef PLATFORM_FLTK_X11_RECURSOSX11_H
#define PLATFORM_FLTK_X11_RECURSOSX11_H

// The X resources the desktop announces, which FLTK 1.3 does not read.

#include <string>

// The X resources of the display (opening it if need be): "name:\tvalue"
// lines; empty without a display or resources.
std::string recursosX11();

#endif
