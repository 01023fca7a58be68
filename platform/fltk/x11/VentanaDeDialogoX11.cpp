// A window's type is read by the window manager when the window is mapped,
// and FLTK 1.3 makes a window and maps it in the one call (show). The X
// server is held for that call and the properties set after it, so the
// manager, whose requests wait meanwhile, reads them already set.

#include "platform/fltk/x11/VentanaDeDialogoX11.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include "platform/fltk/x11/PantallaAbierta.h"

namespace {

// The server held by this connection alone, and let go whatever happens.
class ServidorRetenido {
public:
    ServidorRetenido() { XGrabServer(fl_display); }
    ~ServidorRetenido()
    {
        XUngrabServer(fl_display);
        XFlush(fl_display);
    }
    ServidorRetenido(const ServidorRetenido&) = delete;
    ServidorRetenido& operator=(const ServidorRetenido&) = delete;
};

}  // namespace

void mostrarComoDialogo(Fl_Window& ventana, Fl_Window* dueno)
{
    if (ventana.shown()) {
        ventana.show();
        return;
    }
    exigirPantalla();
    static const Atom tipo = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE", False);
    static const Atom dialogo = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // FLTK itself makes a modal window stand for the first of its windows.
    if (dueno && dueno->shown()) Fl::first_window(dueno);
    const ServidorRetenido retenido;
    ventana.show();
    const Window xid = fl_xid(&ventana);
    XChangeProperty(fl_display, xid, tipo, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialogo),
                    1);
    if (dueno && dueno->shown()) XSetTransientForHint(fl_display, xid, fl_xid(dueno));
}
