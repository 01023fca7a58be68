/*
 * Tracks the window whose handler runs, set only for the span of each dispatch, and maps each
 * registered FLTK window to its program window until it is forgotten.
 */
#include "platform/fltk/VentanasFltk.h"

#include <map>

#include "platform/Aplicacion.h"

namespace {

Fl_Window* enCurso = nullptr;

std::map<const Fl_Window*, Formulario*>& registro()
{
    static std::map<const Fl_Window*, Formulario*> r;
    return r;
}

}  // namespace

void despacharEn(Fl_Window* ventana, const std::function<void()>& manejador)
{
    // Saved and restored, so nested dispatches return to the outer window.
    Fl_Window* anterior = enCurso;
    enCurso = ventana;
    Aplicacion::despachar(manejador);
    enCurso = anterior;
}

Fl_Window* ventanaEnCurso() { return enCurso; }

void registrarFormulario(const Fl_Window& ventana, Formulario& formulario) { registro()[&ventana] = &formulario; }

void olvidarFormulario(const Fl_Window& ventana) { registro().erase(&ventana); }

Formulario* formularioDe(const Fl_Window* ventana)
{
    const auto i = registro().find(ventana);
    return i == registro().end() ? nullptr : i->second;
}
