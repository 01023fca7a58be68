/*
 * Picks a box's owner, centres the box's frame over the owner's frame inside the monitor's work
 * area, and shows it modal, looping until it is hidden.
 */
#include "platform/fltk/enmiendas/CajaSobreSuVentana.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "platform/Colocacion.h"
#include "platform/Pantalla.h"
#include "platform/fltk/VentanasFltk.h"
#include "platform/fltk/x11/AreaDeTrabajo.h"
#include "platform/fltk/x11/MarcoX11.h"
#include "platform/fltk/x11/VentanaDeDialogoX11.h"

Fl_Window* duenoDeLaCaja()
{
    Fl_Window* dueno = ventanaEnCurso();
    // Outside any handler, or when that window is not shown, falls back to FLTK's first window;
    // either is then climbed to its top-level window.
    if (!dueno || !dueno->shown()) dueno = Fl::first_window();
    while (dueno && dueno->parent()) dueno = dueno->window();
    if (dueno && dueno->shown() && !dueno->visible()) {
        dueno->show();
        // Waits at most 100 rounds of 0.02 s, about two seconds, for the restored window to become
        // visible; otherwise there is no owner.
        for (int i = 0; i < 100 && !dueno->visible(); ++i) Fl::wait(0.02);
    }
    return dueno && dueno->shown() && dueno->visible() ? dueno : nullptr;
}

void colocarSobre(Fl_Window& caja, Fl_Window* dueno)
{
    const Marco m = marcoDe(dueno);  // the box gets a frame like its owner's
    const Medida conMarco{caja.w() + m.izquierda + m.derecha, caja.h() + m.arriba + m.abajo};
    const int escala = escalaPantalla();
    const Rectangulo area = areaDelMonitorDe(dueno, escala);
    // Over its owner, or in the middle of the first monitor when it has none.
    const Rectangulo r = centradoSobre(conMarco, dueno ? conSuMarco(*dueno, escala) : area, area);
    caja.position(r.x + m.izquierda, r.y + m.arriba);  // the client area, inside the frame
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
