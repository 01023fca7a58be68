// The X resources the desktop announces (Xft.dpi among them): the
// RESOURCE_MANAGER text Xlib fetched when the display was opened.

#include "platform/fltk/x11/RecursosX11.h"

#include <FL/x.H>

std::string recursosX11()
{
    if (!fl_display) return "";
    const char* recursos = XResourceManagerString(fl_display);
    return recursos ? recursos : "";
}
