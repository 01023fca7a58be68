// The monitors as FLTK reads them (Xinerama's heads), and the work area from
// _NET_WORKAREA on the root window, read here rather than through FLTK, which
// takes any value as it comes (a width of 4294967295 becomes -1). With
// several monitors that area may span them all, so it is cut to each
// monitor's.

#include "platform/fltk/x11/AreaDeTrabajo.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <vector>

#include "platform/Colocacion.h"
#include "platform/fltk/x11/MarcoX11.h"
#include "platform/fltk/x11/PropiedadX11.h"

namespace {

std::vector<Rectangulo> monitores()
{
    std::vector<Rectangulo> todos;
    if (!fl_display) return todos;
    for (int n = 0; n < Fl::screen_count(); ++n) {
        Rectangulo m;
        Fl::screen_xywh(m.x, m.y, m.ancho, m.alto, n);
        todos.push_back(m);
    }
    return todos;
}

Rectangulo areaDe(const Rectangulo& monitor)
{
    // The first desktop's area, as FLTK reads it too.
    return areaEnElMonitor(cardinalesDe(RootWindow(fl_display, fl_screen), "_NET_WORKAREA", 4), monitor);
}

}  // namespace

Rectangulo areaDelPrimerMonitor()
{
    const std::vector<Rectangulo> m = monitores();
    return m.empty() ? Rectangulo{} : areaDe(m.front());
}

Rectangulo conSuMarco(Fl_Window& ventana, int escala)
{
    Marco m = marcoDe(&ventana);
    if (m.izquierda == 0 && m.derecha == 0 && m.arriba == 0 && m.abajo == 0) {
        // As thick on the left, right and bottom, and the rest of it above, as a title bar.
        const int borde = MARCO_PREVISTO.ancho / 2 * escala;
        m = {borde, borde, MARCO_PREVISTO.alto * escala - borde, borde};
    }
    return {ventana.x() - m.izquierda, ventana.y() - m.arriba, ventana.w() + m.izquierda + m.derecha,
            ventana.h() + m.arriba + m.abajo};
}

Rectangulo areaDelMonitorDe(const Rectangulo& conMarco)
{
    const std::vector<Rectangulo> m = monitores();
    const int n = monitorDe(conMarco, m);
    return n < 0 ? Rectangulo{} : areaDe(m[static_cast<std::size_t>(n)]);
}

Rectangulo areaDelMonitorDe(Fl_Window* ventana, int escala)
{
    return ventana ? areaDelMonitorDe(conSuMarco(*ventana, escala)) : areaDelPrimerMonitor();
}

void colocarEnElArea(Fl_Window& ventana, int escala, const Rectangulo& area)
{
    const Rectangulo antes = conSuMarco(ventana, escala);
    const Rectangulo despues = encajado(antes, area);
    ventana.position(ventana.x() + despues.x - antes.x, ventana.y() + despues.y - antes.y);
}
