// FLTK 1.3.8 reads the work area (_NET_WORKAREA on the root window) itself,
// to keep its menus on the screen, and takes what it finds as it comes: a
// width of 4294967295 becomes -1 and every menu opens where nobody sees it;
// widths past the largest int overflow its sums; and it reads four values
// from a property that holds fewer, or 16-bit ones, past the end of what
// Xlib gave it. Any client of the display can set that property.
//
// So the program answers that reading itself: it defines Xlib's
// XGetWindowProperty, which the libraries it loads (FLTK, GTK) call before
// Xlib's own, and hands every property on to them as Xlib read it, but for
// the work area. That comes checked as the program's windows and boxes read
// it (areaEnElMonitor), each desktop's area against the whole screen; and
// as missing, so that the whole screen is used, when it is not four 32-bit
// cardinals or more.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>

#include "platform/AnunciosDelGestor.h"

namespace {

using LeerPropiedad = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                              unsigned long*, unsigned char**);

LeerPropiedad deXlib()
{
    static const LeerPropiedad f = reinterpret_cast<LeerPropiedad>(dlsym(RTLD_NEXT, "XGetWindowProperty"));
    if (!f) std::abort();  // no Xlib below: nothing the program shows could work
    return f;
}

// The screen whose root window ventana is, or -1.
int pantallaDeLaRaiz(Display* d, Window ventana)
{
    for (int i = 0; i < ScreenCount(d); ++i)
        if (RootWindow(d, i) == ventana) return i;
    return -1;
}

}  // namespace

extern "C" int XGetWindowProperty(Display* d, Window ventana, Atom propiedad, long desde, long cuantos, Bool borrar,
                                  Atom tipoPedido, Atom* tipo, int* formato, unsigned long* leidos,
                                  unsigned long* quedan, unsigned char** valores)
{
    const int r = deXlib()(d, ventana, propiedad, desde, cuantos, borrar, tipoPedido, tipo, formato, leidos, quedan,
                           valores);
    if (r != Success || !*valores || propiedad != XInternAtom(d, "_NET_WORKAREA", True)) return r;
    const int pantalla = pantallaDeLaRaiz(d, ventana);
    if (pantalla < 0) return r;
    if (*tipo != XA_CARDINAL || *formato != 32 || *leidos < 4) {
        XFree(*valores);
        *valores = nullptr;
        *tipo = None;
        *formato = 0;
        *leidos = 0;
        *quedan = 0;
        return r;
    }
    // Format 32 comes in longs.
    long* v = reinterpret_cast<long*>(*valores);
    const Rectangulo todo{0, 0, DisplayWidth(d, pantalla), DisplayHeight(d, pantalla)};
    for (unsigned long i = 0; i + 4 <= *leidos; i += 4) {
        const Rectangulo a = areaEnElMonitor(Cardinales(v + i, v + i + 4), todo);
        v[i] = a.x;
        v[i + 1] = a.y;
        v[i + 2] = a.ancho;
        v[i + 3] = a.alto;
    }
    return r;
}
