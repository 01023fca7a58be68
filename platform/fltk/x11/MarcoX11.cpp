// The window manager's frame, side by side: read from the _NET_FRAME_EXTENTS
// property that the manager puts on a framed window.

#include "platform/fltk/x11/MarcoX11.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

Marco marcoDe(Fl_Window* ventana)
{
    Marco m;
    if (!ventana || !ventana->shown() || !fl_display) return m;
    static const Atom extension = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", False);
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, quedan = 0;
    unsigned char* datos = nullptr;
    if (XGetWindowProperty(fl_display, fl_xid(ventana), extension, 0, 4, False, XA_CARDINAL, &tipo, &formato, &n,
                           &quedan, &datos) == Success &&
        datos && formato == 32 && n == 4) {
        const long* v = reinterpret_cast<const long*>(datos);
        m.izquierda = static_cast<int>(v[0]);
        m.derecha = static_cast<int>(v[1]);
        m.arriba = static_cast<int>(v[2]);
        m.abajo = static_cast<int>(v[3]);
    }
    if (datos) XFree(datos);
    return m;
}
