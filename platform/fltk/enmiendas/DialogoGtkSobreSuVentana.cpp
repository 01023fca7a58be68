// FLTK 1.3.8 makes GTK's file dialog stand for the program's window only once
// the dialog is on the screen, after the window manager has placed it where
// it places a dialog of no window: in the middle of the screen, away from the
// window it belongs to. Here the dialog's window is made to stand for it as
// GTK makes that window, before it is shown; the window manager then opens it
// over the program's window. GTK is reached by name, as FLTK loads it.

#include "platform/fltk/enmiendas/DialogoGtkSobreSuVentana.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

namespace {

// GDK's window of a GTK widget, its X window and GDK's connection to the X server.
struct Gdk {
    void* (*ventanaDeQuien)(void*) = funcionDeGtk<void* (*)(void*)>("gtk_window_get_transient_for");
    void* (*ventanaGdk)(void*) = funcionDeGtk<void* (*)(void*)>("gtk_widget_get_window");
    unsigned long (*xid)(void*) = funcionDeGtk<unsigned long (*)(void*)>("gdk_x11_drawable_get_xid");
    Display* (*pantalla)(void*) = funcionDeGtk<Display* (*)(void*)>("gdk_x11_drawable_get_xdisplay");

    bool completo() const { return ventanaDeQuien && ventanaGdk && xid && pantalla; }
};

}  // namespace

DialogoGtkSobreSuVentana::DialogoGtkSobreSuVentana(Fl_Window* dueno)
    : ventana_(dueno && dueno->shown() ? fl_xid(dueno) : 0), gancho_([this](void* widget) {
          // A window of GTK's that stands for none of its own, the file
          // dialog, is made to stand for the program's window, through GTK's
          // own connection, where the request goes before the one that shows
          // the dialog.
          static const Gdk g;
          if (!ventana_ || !g.completo() || !esDeTipoGtk(widget, "gtk_window_get_type") || g.ventanaDeQuien(widget))
              return;
          void* gdk = g.ventanaGdk(widget);
          if (gdk) XSetTransientForHint(g.pantalla(gdk), g.xid(gdk), ventana_);
      })
{
}

DialogoGtkSobreSuVentana::~DialogoGtkSobreSuVentana() = default;
