// FLTK reads _NET_WORKAREA from the root window for the first monitor; with
// several monitors that area may span them all, so it is cut to the monitor's.

#include "platform/fltk/AreaDeTrabajo.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <algorithm>

Medida areaDeTrabajo()
{
    if (!fl_display) return {};
    int x = 0, y = 0, ancho = 0, alto = 0;
    Fl::screen_work_area(x, y, ancho, alto, 0);
    int mx = 0, my = 0, mancho = 0, malto = 0;
    Fl::screen_xywh(mx, my, mancho, malto, 0);
    const int izquierda = std::max(x, mx), arriba = std::max(y, my);
    const int derecha = std::min(x + ancho, mx + mancho), abajo = std::min(y + alto, my + malto);
    if (derecha <= izquierda || abajo <= arriba) return {mancho, malto};
    return {derecha - izquierda, abajo - arriba};
}
