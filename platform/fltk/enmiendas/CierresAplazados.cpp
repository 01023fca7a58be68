// Closing a window while the program cannot close it at once. The program
// blocks inside a handler (a replay, the computer's search and pause) without
// running FLTK's loop, so the window manager's close request waits in the X
// queue; and FLTK 1.3.8 drops a close request that arrives while a modal box
// or an open menu holds the input. Either way the person's close would be
// lost, and the window's next message (such as "¡Su turno!") shown over a
// window they have closed. Here such requests are kept until no handler runs,
// and then carried out.

#include "platform/fltk/enmiendas/CierresAplazados.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <algorithm>
#include <vector>

#include "platform/Aplicacion.h"
#include "platform/Formulario.h"
#include "platform/fltk/VentanasFltk.h"

namespace {

// The X windows whose close waits; one that is gone meanwhile is no longer found.
std::vector<Window> aplazados;

void anotar(Window xid)
{
    if (xid && std::find(aplazados.begin(), aplazados.end(), xid) == aplazados.end()) aplazados.push_back(xid);
}

// WM_PROTOCOLS and WM_DELETE_WINDOW, asked for once and never inside a
// predicate of XCheckIfEvent, which runs with the display locked.
Atom* atomosDeCierre()
{
    static Atom atomos[2] = {XInternAtom(fl_display, "WM_PROTOCOLS", False),
                             XInternAtom(fl_display, "WM_DELETE_WINDOW", False)};
    return atomos;
}

// A close request for one of the program's windows; those of a box or a
// dialog stay for FLTK.
bool esPeticionDeCierre(const XEvent& e, const Atom* a)
{
    return e.type == ClientMessage && e.xclient.message_type == a[0] && e.xclient.format == 32 &&
           static_cast<Atom>(e.xclient.data.l[0]) == a[1] && formularioDe(fl_find(e.xclient.window));
}

Bool esPeticionDeCierreEnCola(Display*, XEvent* e, XPointer atomos)
{
    return esPeticionDeCierre(*e, reinterpret_cast<const Atom*>(atomos));
}

bool aplazado(Fl_Window* ventana)
{
    return ventana && ventana->shown() &&
           std::find(aplazados.begin(), aplazados.end(), fl_xid(ventana)) != aplazados.end();
}

// The shown window of the program's main form, if any.
Fl_Window* ventanaPrincipal()
{
    const Formulario* principal = Aplicacion::principal();
    if (!principal) return nullptr;
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
        if (formularioDe(w) == principal) return w;
    }
    return nullptr;
}

}  // namespace

bool aplazarCierreSiSePerderia(int evento, Fl_Window* ventana)
{
    if (evento != FL_CLOSE || !ventana || !ventana->shown()) return false;
    if (!Fl::grab() && (!Fl::modal() || ventana == Fl::modal())) return false;
    anotar(fl_xid(ventana));
    return true;
}

bool guardarPeticionDeCierre(const XEvent& e)
{
    if (!fl_display || !esPeticionDeCierre(e, atomosDeCierre())) return false;
    anotar(e.xclient.window);
    return true;
}

void recogerCierresPedidos()
{
    if (!fl_display) return;
    const XPointer atomos = reinterpret_cast<XPointer>(atomosDeCierre());
    XSync(fl_display, False);
    XEvent e;
    while (XCheckIfEvent(fl_display, &e, esPeticionDeCierreEnCola, atomos))
        anotar(e.xclient.window);
}

bool cierrePendiente(Fl_Window* ventana)
{
    // The main window's close ends the program, and every window with it.
    return aplazado(ventana) || aplazado(ventanaPrincipal());
}

void cumplirCierresAplazados()
{
    while (!aplazados.empty()) {
        const Window xid = aplazados.front();
        aplazados.erase(aplazados.begin());
        Fl_Window* ventana = fl_find(xid);
        if (Formulario* f = formularioDe(ventana)) despacharEn(ventana, [f] { f->cerrar(); });
    }
}
