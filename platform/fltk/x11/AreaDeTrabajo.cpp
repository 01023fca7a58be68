// The work area from _NET_WORKAREA on the root window, read here rather than
// through FLTK, which takes any value as it comes (a width of 4294967295
// becomes -1). With several monitors that area may span them all, so it is
// cut to the monitor's.

#include "platform/fltk/x11/AreaDeTrabajo.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include "platform/fltk/x11/PropiedadX11.h"

namespace {

Rectangulo areaDelMonitor(int n)
{
    if (!fl_display) return {};
    Rectangulo monitor;
    Fl::screen_xywh(monitor.x, monitor.y, monitor.ancho, monitor.alto, n);
    // The first desktop's area, as FLTK reads it too.
    return areaEnElMonitor(cardinalesDe(RootWindow(fl_display, fl_screen), "_NET_WORKAREA", 4), monitor);
}

}  // namespace

Rectangulo areaDeTrabajo() { return areaDelMonitor(0); }

Rectangulo areaDeTrabajoEn(int x, int y) { return fl_display ? areaDelMonitor(Fl::screen_num(x, y)) : Rectangulo{}; }

void colocarEnElArea(Fl_Window& ventana, int escala)
{
    const Rectangulo a = areaDeTrabajo();
    if (a.ancho <= 0 || a.alto <= 0) return;
    // The window is placed by its client area; the frame is expected as thick
    // on the left, right and bottom, and the rest of it above, as a title bar.
    const int borde = MARCO_PREVISTO.ancho / 2 * escala;
    const int titulo = (MARCO_PREVISTO.alto - MARCO_PREVISTO.ancho / 2) * escala;
    const int x = posicionQueCabe(ventana.x() - borde, ventana.w() + 2 * borde, a.x, a.ancho) + borde;
    const int y = posicionQueCabe(ventana.y() - titulo, ventana.h() + titulo + borde, a.y, a.alto) + titulo;
    ventana.position(x, y);
}
