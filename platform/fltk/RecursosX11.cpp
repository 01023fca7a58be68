// The X resources the desktop announces (Xft.dpi among them), which FLTK 1.3
// does not read: the RESOURCE_MANAGER text Xlib fetched when the display
// was opened.

#include <FL/Fl.H>
#include <FL/x.H>

#include "platform/Aplicacion.h"
#include "platform/fltk/X11.h"

std::string recursosX11()
{
    if (!fl_display) {
        if (!pantallaDisponible()) return "";  // FLTK would end the program
        fl_open_display();
    }
    const char* recursos = fl_display ? XResourceManagerString(fl_display) : nullptr;
    return recursos ? recursos : "";
}
