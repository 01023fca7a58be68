// FLTK 1.3.8 hands GTK's open dialog the folder only, never a file in it:
// the dialog opens with its first file under the cursor, and Enter takes that
// one, not the match loaded last, which the program proposes. Here the file is
// selected as GTK makes the dialog's window, before it is shown; GTK selects
// it once it has read the folder. GTK is reached by name, as FLTK loads it.

#include "platform/fltk/enmiendas/FicheroPropuestoEnDialogoGtk.h"

#include <dlfcn.h>

#include <utility>

namespace {

// The few GLib and GTK types met here, as pointers and numbers.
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
    GType (*tipoSelector)() = funcion<GType (*)()>("gtk_file_chooser_get_type");
    void* (*clase)(GType) = funcion<void* (*)(GType)>("g_type_class_ref");
    unsigned (*buscarSenal)(const char*, GType) = funcion<unsigned (*)(const char*, GType)>("g_signal_lookup");
    unsigned long (*anadirGancho)(unsigned, unsigned, Gancho, void*, void (*)(void*)) =
        funcion<unsigned long (*)(unsigned, unsigned, Gancho, void*, void (*)(void*))>("g_signal_add_emission_hook");
    void (*quitarGancho)(unsigned, unsigned long) =
        funcion<void (*)(unsigned, unsigned long)>("g_signal_remove_emission_hook");
    void* (*objetoDe)(const GValue*) = funcion<void* (*)(const GValue*)>("g_value_get_object");
    int (*esDeTipo)(void*, GType) = funcion<int (*)(void*, GType)>("g_type_check_instance_is_a");
    int (*elegirFichero)(void*, const char*) = funcion<int (*)(void*, const char*)>("gtk_file_chooser_set_filename");

    bool completo() const
    {
        return tipoVentana && tipoSelector && clase && buscarSenal && anadirGancho && quitarGancho && objetoDe &&
               esDeTipo && elegirFichero;
    }
};

const Gtk& gtk()
{
    static const Gtk g;
    return g;
}

// Runs as each GTK widget gets its X window ("realize"): the file dialog
// selects the file proposed.
int alHacerseVentana(void*, unsigned nValores, const GValue* valores, void* datos)
{
    const Gtk& g = gtk();
    void* widget = nValores > 0 ? g.objetoDe(valores) : nullptr;
    if (!widget || !g.esDeTipo(widget, g.tipoSelector())) return 1;
    g.elegirFichero(widget, static_cast<const std::string*>(datos)->c_str());
    return 1;  // kept until the dialog has gone
}

}  // namespace

FicheroPropuestoEnDialogoGtk::FicheroPropuestoEnDialogoGtk(std::string ruta) : ruta_(std::move(ruta))
{
    const Gtk& g = gtk();
    if (ruta_.empty() || !g.completo()) return;
    // A class's signals exist once the class does, which the first window of it makes.
    g.clase(g.tipoVentana());
    senal = g.buscarSenal("realize", g.tipoVentana());
    if (senal) gancho = g.anadirGancho(senal, 0, alHacerseVentana, &ruta_, nullptr);
}

FicheroPropuestoEnDialogoGtk::~FicheroPropuestoEnDialogoGtk()
{
    if (gancho) gtk().quitarGancho(senal, gancho);
}
