// FLTK 1.3.8 runs GTK's file dialog in a loop of its own that reads FLTK's
// X events itself and drops all of them but the redrawing ones, handing the
// rest to no one: neither the program's dispatch nor a system handler sees
// them. The main window's close, asked while the dialog is up, was lost, and
// the program went on with its window on the screen. Here every event Xlib
// reads on FLTK's connection is looked at as Xlib takes it off the wire,
// before that loop can drop it, and a close request of the program's windows
// is kept, to be carried out once the dialog has gone, as one asked while a
// box is up.

#include "platform/fltk/enmiendas/CierresEnDialogoGtk.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlibint.h>

#include "platform/fltk/enmiendas/CierresAplazados.h"

namespace {

using DeCable = Bool (*)(Display*, XEvent*, xEvent*);

// Xlib's own conversion of a client message off the wire.
DeCable convertirAntes = nullptr;

// Runs inside Xlib's reading of events: it asks nothing of the X server.
Bool convertirGuardandoCierres(Display* pantalla, XEvent* evento, xEvent* cable)
{
    const Bool convertido = convertirAntes(pantalla, evento, cable);
    if (convertido) guardarPeticionDeCierre(*evento);
    return convertido;
}

}  // namespace

CierresEnDialogoGtk::CierresEnDialogoGtk()
{
    if (!fl_display || convertirAntes) return;
    // The closes already queued are kept first (the atoms asked for with them).
    recogerCierresPedidos();
    convertirAntes = XESetWireToEvent(fl_display, ClientMessage, convertirGuardandoCierres);
}

CierresEnDialogoGtk::~CierresEnDialogoGtk()
{
    if (!convertirAntes) return;
    XESetWireToEvent(fl_display, ClientMessage, convertirAntes);
    convertirAntes = nullptr;
}
