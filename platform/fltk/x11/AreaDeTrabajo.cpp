// FLTK reads _NET_WORKAREA from the root window for the first monitor; with
// several monitors that area may span them all, so it is cut to the monitor's.

#include "platform/fltk/x11/AreaDeTrabajo.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <algorithm>

namespace {

// The first monitor's work area: its left, top, width and height.
struct Area {
    int x = 0, y = 0, ancho = 0, alto = 0;
};

Area areaDelMonitor()
{
    if (!fl_display) return {};
    int x = 0, y = 0, ancho = 0, alto = 0;
    Fl::screen_work_area(x, y, ancho, alto, 0);
    int mx = 0, my = 0, mancho = 0, malto = 0;
    Fl::screen_xywh(mx, my, mancho, malto, 0);
    const int izquierda = std::max(x, mx), arriba = std::max(y, my);
    const int derecha = std::min(x + ancho, mx + mancho), abajo = std::min(y + alto, my + malto);
    if (derecha <= izquierda || abajo <= arriba) return {mx, my, mancho, malto};
    return {izquierda, arriba, derecha - izquierda, abajo - arriba};
}

}  // namespace

Medida areaDeTrabajo()
{
    const Area a = areaDelMonitor();
    return {a.ancho, a.alto};
}

void colocarEnElArea(Fl_Window& ventana, int escala)
{
    const Area a = areaDelMonitor();
    if (a.ancho <= 0 || a.alto <= 0) return;
    // The window is placed by its client area; the frame is expected as thick
    // on the left, right and bottom, and the rest of it above, as a title bar.
    const int borde = MARCO_PREVISTO.ancho / 2 * escala;
    const int titulo = (MARCO_PREVISTO.alto - MARCO_PREVISTO.ancho / 2) * escala;
    const int x = posicionQueCabe(ventana.x() - borde, ventana.w() + 2 * borde, a.x, a.ancho) + borde;
    const int y = posicionQueCabe(ventana.y() - titulo, ventana.h() + titulo + borde, a.y, a.alto) + titulo;
    ventana.position(x, y);
}
