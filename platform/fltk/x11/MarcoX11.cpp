// The window manager's frame, side by side: read from the _NET_FRAME_EXTENTS
// property that the manager puts on a framed window, and that any other
// client may set too.

#include "platform/fltk/x11/MarcoX11.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

#include "platform/fltk/x11/PropiedadX11.h"

Marco marcoDe(Fl_Window* ventana)
{
    if (!ventana || !ventana->shown() || !fl_display) return {};
    const Medida pantalla{DisplayWidth(fl_display, fl_screen), DisplayHeight(fl_display, fl_screen)};
    return marcoCreible(cardinalesDe(fl_xid(ventana), "_NET_FRAME_EXTENTS", 4), pantalla);
}
