// FLTK 1.3.8 makes GTK's file dialog stand for the program's window only once
// the dialog is on the screen, after the window manager has placed it where
// it places a dialog of no window: in the middle of the screen, away from the
// window it belongs to. Here the dialog's window is made to stand for it as
// GTK makes that window, before it is shown; the window manager then opens it
// over the program's window. GTK is reached by name, as FLTK loads it.

#include "platform/fltk/enmiendas/DialogoGtkSobreSuVentana.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <dlfcn.h>

namespace {

// The few GLib, GTK and GDK types met here, as pointers and numbers.
using GType = unsigned long;
struct GValue;
using Gancho = int (*)(void* indicacion, unsigned nValores, const GValue* valores, void* datos);

template <class F>
F funcion(const char* nombre)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nombre));
}

struct Gtk {
    GType (*tipoVentana)() = funcion<GType (*)()>("gtk_window_get_type");
    void* (*clase)(GType) = funcion<void* (*)(GType)>("g_type_class_ref");
    unsigned (*buscarSenal)(const char*, GType) = funcion<unsigned (*)(const char*, GType)>("g_signal_lookup");
    unsigned long (*anadirGancho)(unsigned, unsigned, Gancho, void*, void (*)(void*)) =
        funcion<unsigned long (*)(unsigned, unsigned, Gancho, void*, void (*)(void*))>("g_signal_add_emission_hook");
    void (*quitarGancho)(unsigned, unsigned long) =
        funcion<void (*)(unsigned, unsigned long)>("g_signal_remove_emission_hook");
    void* (*objetoDe)(const GValue*) = funcion<void* (*)(const GValue*)>("g_value_get_object");
    int (*esDeTipo)(void*, GType) = funcion<int (*)(void*, GType)>("g_type_check_instance_is_a");
    void* (*ventanaDeQuien)(void*) = funcion<void* (*)(void*)>("gtk_window_get_transient_for");
    void* (*ventanaGdk)(void*) = funcion<void* (*)(void*)>("gtk_widget_get_window");
    unsigned long (*xid)(void*) = funcion<unsigned long (*)(void*)>("gdk_x11_drawable_get_xid");
    Display* (*pantalla)(void*) = funcion<Display* (*)(void*)>("gdk_x11_drawable_get_xdisplay");

    bool completo() const
    {
        return tipoVentana && clase && buscarSenal && anadirGancho && quitarGancho && objetoDe && esDeTipo &&
               ventanaDeQuien && ventanaGdk && xid && pantalla;
    }
};

const Gtk& gtk()
{
    static const Gtk g;
    return g;
}

// Runs as each GTK widget gets its X window ("realize"): a window of GTK's
// that stands for none of its own, the file dialog, is made to stand for the
// program's window, through GTK's own connection, where the request goes
// before the one that shows the dialog.
int alHacerseVentana(void*, unsigned nValores, const GValue* valores, void* datos)
{
    const Gtk& g = gtk();
    void* widget = nValores > 0 ? g.objetoDe(valores) : nullptr;
    if (!widget || !g.esDeTipo(widget, g.tipoVentana()) || g.ventanaDeQuien(widget)) return 1;
    void* gdk = g.ventanaGdk(widget);
    if (!gdk) return 1;
    XSetTransientForHint(g.pantalla(gdk), g.xid(gdk), *static_cast<const unsigned long*>(datos));
    return 1;  // kept until the dialog has gone
}

}  // namespace

DialogoGtkSobreSuVentana::DialogoGtkSobreSuVentana(Fl_Window* dueno)
{
    const Gtk& g = gtk();
    if (!dueno || !dueno->shown() || !g.completo()) return;
    ventana = fl_xid(dueno);
    // A class's signals exist once the class does, which the first window of it makes.
    g.clase(g.tipoVentana());
    senal = g.buscarSenal("realize", g.tipoVentana());
    if (senal) gancho = g.anadirGancho(senal, 0, alHacerseVentana, &ventana, nullptr);
}

DialogoGtkSobreSuVentana::~DialogoGtkSobreSuVentana()
{
    if (gancho) gtk().quitarGancho(senal, gancho);
}
