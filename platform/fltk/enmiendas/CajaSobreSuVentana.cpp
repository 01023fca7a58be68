#include "platform/fltk/enmiendas/CajaSobreSuVentana.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>

#include "platform/fltk/FormularioFltk.h"
#include "platform/fltk/x11/AreaDeTrabajo.h"
#include "platform/fltk/x11/MarcoX11.h"
#include "platform/fltk/x11/VentanaDeDialogoX11.h"

Fl_Window* duenoDeLaCaja()
{
    Fl_Window* dueno = ventanaEnCurso();
    if (!dueno || !dueno->shown()) dueno = Fl::first_window();
    while (dueno && dueno->parent()) dueno = dueno->window();
    if (dueno && dueno->shown() && !dueno->visible()) {
        dueno->show();
        for (int i = 0; i < 100 && !dueno->visible(); ++i) Fl::wait(0.02);
    }
    return dueno && dueno->shown() && dueno->visible() ? dueno : nullptr;
}

void colocarSobre(Fl_Window& caja, Fl_Window* dueno)
{
    const Marco m = marcoDe(dueno);  // the box gets a frame like its owner's
    const int anchoMarco = caja.w() + m.izquierda + m.derecha;
    const int altoMarco = caja.h() + m.arriba + m.abajo;
    int cx = 0, cy = 0;
    Rectangulo a;
    if (dueno) {
        cx = dueno->x() - m.izquierda + (dueno->w() + m.izquierda + m.derecha) / 2;
        cy = dueno->y() - m.arriba + (dueno->h() + m.arriba + m.abajo) / 2;
        a = areaDeTrabajoEn(cx, cy);
    } else {
        a = areaDeTrabajo();
        cx = a.x + a.ancho / 2;
        cy = a.y + a.alto / 2;
    }
    const int x = std::max(a.x, std::min(cx - anchoMarco / 2, a.x + a.ancho - anchoMarco));
    const int y = std::max(a.y, std::min(cy - altoMarco / 2, a.y + a.alto - altoMarco));
    caja.position(x + m.izquierda, y + m.arriba);  // the client area, inside the frame
}

void mostrarCajaModal(Fl_Window& caja, Fl_Window* dueno, Fl_Widget& foco)
{
    caja.set_modal();
    caja.size_range(caja.w(), caja.h(), caja.w(), caja.h());
    colocarSobre(caja, dueno);
    mostrarComoDialogo(caja, dueno);
    foco.take_focus();
    while (caja.shown()) Fl::wait();
}
