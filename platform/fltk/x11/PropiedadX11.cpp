/*
 * Reads a window property of 32-bit cardinals directly through Xlib, giving an empty list on any
 * failure or on a type or format that does not match.
 */
#include "platform/fltk/x11/PropiedadX11.h"

#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>

Cardinales cardinalesDe(Window ventana, const char* nombre, long cuantos)
{
    Cardinales valores;
    if (!fl_display || cuantos <= 0) return valores;
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, quedan = 0;
    unsigned char* datos = nullptr;
    const Atom propiedad = XInternAtom(fl_display, nombre, False);
    if (XGetWindowProperty(fl_display, ventana, propiedad, 0, cuantos, False, XA_CARDINAL, &tipo, &formato, &n,
                           &quedan, &datos) == Success &&
        datos && tipo == XA_CARDINAL && formato == 32) {
        // Xlib hands format 32 over in longs.
        const long* v = reinterpret_cast<const long*>(datos);
        // Copies at most cuantos values, however many the server reports.
        valores.assign(v, v + std::min<unsigned long>(n, static_cast<unsigned long>(cuantos)));
    }
    // Freed on every path that got data back, whether or not its type was accepted.
    if (datos) XFree(datos);
    return valores;
}
