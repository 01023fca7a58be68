/*
 * Resolves GLib and GTK functions by name once, then installs an emission hook on the "realize"
 * signal as seen from GtkWindow's type, so that every emission passes its emitting widget to the
 * stored callable. The hook's data is the address of the member hacer_, which stays fixed because
 * copying is deleted. The destructor removes the hook, so the callable is never reached after the
 * object dies.
 */
#include "platform/fltk/enmiendas/GanchoDeGtk.h"

#include <utility>

namespace {

// The few GLib types met here, as pointers and numbers.
using GType = unsigned long;
struct GValue;
using Gancho = int (*)(void* indicacion, unsigned nValores, const GValue* valores, void* datos);

// Each pointer is null where its symbol is not loaded; completo() checks them all before any is
// called.
struct Gtk {
    GType (*tipoVentana)() = funcionDeGtk<GType (*)()>("gtk_window_get_type");
    void* (*clase)(GType) = funcionDeGtk<void* (*)(GType)>("g_type_class_ref");
    unsigned (*buscarSenal)(const char*, GType) = funcionDeGtk<unsigned (*)(const char*, GType)>("g_signal_lookup");
    unsigned long (*anadirGancho)(unsigned, unsigned, Gancho, void*, void (*)(void*)) =
        funcionDeGtk<unsigned long (*)(unsigned, unsigned, Gancho, void*, void (*)(void*))>(
            "g_signal_add_emission_hook");
    void (*quitarGancho)(unsigned, unsigned long) =
        funcionDeGtk<void (*)(unsigned, unsigned long)>("g_signal_remove_emission_hook");
    void* (*objetoDe)(const GValue*) = funcionDeGtk<void* (*)(const GValue*)>("g_value_get_object");
    int (*esDeTipo)(void*, GType) = funcionDeGtk<int (*)(void*, GType)>("g_type_check_instance_is_a");

    bool completo() const
    {
        return tipoVentana && clase && buscarSenal && anadirGancho && quitarGancho && objetoDe && esDeTipo;
    }
};

const Gtk& gtk()
{
    // Resolved on the first call only and kept for the whole process.
    static const Gtk g;
    return g;
}

int alHacerseVentana(void*, unsigned nValores, const GValue* valores, void* datos)
{
    // An emission's first value is the instance emitting the signal.
    void* widget = nValores > 0 ? gtk().objetoDe(valores) : nullptr;
    if (widget) (*static_cast<const std::function<void(void*)>*>(datos))(widget);
    // A nonzero return keeps the hook installed; returning 0 would make GLib drop it.
    return 1;  // kept until its owner has gone
}

}  // namespace

bool esDeTipoGtk(void* widget, const char* tipo)
{
    const Gtk& g = gtk();
    // tipo names a type function, which is called to get the GType.
    const auto tipoDe = funcionDeGtk<GType (*)()>(tipo);
    return widget && g.completo() && tipoDe && g.esDeTipo(widget, tipoDe());
}

AlHacerseVentanaGtk::AlHacerseVentanaGtk(std::function<void(void* widget)> hacer) : hacer_(std::move(hacer))
{
    const Gtk& g = gtk();
    if (!g.completo()) return;
    // A class's signals exist once the class does, which the first window of it makes.
    g.clase(g.tipoVentana());
    senal_ = g.buscarSenal("realize", g.tipoVentana());
    if (senal_) gancho_ = g.anadirGancho(senal_, 0, alHacerseVentana, &hacer_, nullptr);
}

AlHacerseVentanaGtk::~AlHacerseVentanaGtk()
{
    // gancho_ stays 0 when the hook was never added.
    if (gancho_) gtk().quitarGancho(senal_, gancho_);
}
