// FLTK 1.3.8's chooser rewrites its name field on every key press, making a
// relative name absolute against the process's current folder instead of the
// folder it shows, so a name typed at a person's speed comes out mangled.
// Here the field keeps what is typed; Enter goes into a folder or takes the
// name, which is then read against the folder the chooser shows.
//
// FLTK 1.3 lays the chooser out in fixed pixels. On a dense screen every one
// of its widgets is placed and sized as many times larger as the program's
// windows (escalaPantalla); their texts already take FLTK's normal size,
// which the application sets for the factor.

#include "platform/fltk/SelectorEnmendado.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>

#include "ficheros/Rutas.h"
#include "platform/Aplicacion.h"
#include "platform/fltk/SitioALasEtiquetas.h"

namespace {

// The chooser's own texts, in the program's language; fl_ok and fl_cancel
// serve its box for a new folder's name.
void traducirSelector()
{
    fl_ok = "Aceptar";
    fl_cancel = "Cancelar";
    Fl_File_Chooser::add_favorites_label = "Añadir a favoritos";
    Fl_File_Chooser::all_files_label = "Todos los ficheros (*)";
    Fl_File_Chooser::custom_filter_label = "Filtro personalizado";
    Fl_File_Chooser::existing_file_label = "Elija un fichero que exista.";
    Fl_File_Chooser::favorites_label = "Favoritos";
    Fl_File_Chooser::filename_label = "Nombre:";
    Fl_File_Chooser::filesystems_label = "Sistemas de ficheros";
    Fl_File_Chooser::manage_favorites_label = "Organizar favoritos";
    Fl_File_Chooser::new_directory_label = "Nombre de la carpeta nueva:";
    Fl_File_Chooser::new_directory_tooltip = "Crear una carpeta nueva.";
    Fl_File_Chooser::preview_label = "Vista previa";
    Fl_File_Chooser::save_label = "Guardar";
    Fl_File_Chooser::show_label = "Mostrar:";
    Fl_File_Chooser::hidden_label = "Mostrar ficheros ocultos";
}

template <class T>
T* buscarDentro(Fl_Group* g)
{
    for (int i = 0; i < g->children(); ++i) {
        Fl_Widget* w = g->child(i);
        if (T* t = dynamic_cast<T*>(w)) return t;
        if (Fl_Group* dentro = w->as_group()) {
            if (T* t = buscarDentro<T>(dentro)) return t;
        }
    }
    return nullptr;
}

Fl_Window* ventanaDe(const char* titulo)
{
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
        if (w->label() && std::string(w->label()) == titulo) return w;
    }
    return nullptr;
}

// w and everything in it placed and sized n times larger (inside its
// window; a window keeps its own place). Only the fields are set, child by
// child: FLTK's resizing of a group would spread the change over its children
// once more.
void ampliar(Fl_Widget* w, int n)
{
    const int x = w->as_window() ? w->x() : w->x() * n;
    const int y = w->as_window() ? w->y() : w->y() * n;
    w->Fl_Widget::resize(x, y, w->w() * n, w->h() * n);
    if (Fl_Group* g = w->as_group()) {
        for (int i = 0; i < g->children(); ++i) ampliar(g->child(i), n);
        g->init_sizes();  // later resizing starts from the new sizes
    }
}

struct SelectorEnmendado {
    Fl_File_Chooser* selector;
    Fl_Window* ventana;
    Fl_Return_Button* aceptar;
};

void alEscribirNombre(Fl_Widget* w, void* datos)
{
    SelectorEnmendado& s = *static_cast<SelectorEnmendado*>(datos);
    Fl_File_Input* campo = static_cast<Fl_File_Input*>(w);
    const std::string texto = campo->value();
    if (s.aceptar) {
        if (texto.empty())
            s.aceptar->deactivate();
        else
            s.aceptar->activate();
    }
    if (Fl::event_key() != FL_Enter && Fl::event_key() != FL_KP_Enter) return;
    if (texto.empty()) return;
    const std::string ruta = resolverNombre(texto, s.selector->directory() ? s.selector->directory() : "/");
    if (esCarpeta(ruta)) {
        s.selector->directory(ruta.c_str());
        campo->value("");
        return;
    }
    campo->value(ruta.c_str());
    s.ventana->hide();
}

}  // namespace

bool elegirEnSelectorFltk(bool guardar, const std::string& patrones, const std::string& carpeta, std::string& elegido)
{
    traducirSelector();
    const char* titulo = guardar ? "Guardar como" : "Abrir";
    Fl_File_Chooser dialogo(carpeta.c_str(), patrones.empty() ? nullptr : patrones.c_str(),
                            guardar ? Fl_File_Chooser::CREATE : Fl_File_Chooser::SINGLE, titulo);
    dialogo.preview(0);
    dialogo.ok_label(guardar ? "Guardar" : "Abrir");
    const int n = escalaPantalla();
    if (n > 1 && dialogo.newButton->window()) ampliar(dialogo.newButton->window(), n);
    dialogo.show();
    SelectorEnmendado s{&dialogo, ventanaDe(titulo), nullptr};
    dejarSitioALasEtiquetas(s.ventana);  // "Mostrar:"
    Fl_File_Input* campo = s.ventana ? buscarDentro<Fl_File_Input>(s.ventana) : nullptr;
    if (campo) {
        s.aceptar = buscarDentro<Fl_Return_Button>(s.ventana);
        campo->callback(alEscribirNombre, &s);
        campo->when(FL_WHEN_CHANGED | FL_WHEN_ENTER_KEY_ALWAYS);
    }
    for (;;) {
        while (dialogo.shown()) Fl::wait();
        if (dialogo.count() < 1 || !dialogo.value() || !*dialogo.value()) return false;
        elegido = resolverNombre(dialogo.value(), dialogo.directory() ? dialogo.directory() : carpeta);
        if (!esCarpeta(elegido)) return true;
        // A folder accepted with the button: the chooser goes into it and stays open.
        dialogo.directory(elegido.c_str());
        dialogo.show();
    }
}
