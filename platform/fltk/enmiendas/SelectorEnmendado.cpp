// FLTK 1.3.8's chooser rewrites its name field on every key press, making a
// relative name absolute against the process's current folder instead of the
// folder it shows, so a name typed at a person's speed comes out mangled.
// Here the field keeps what is typed; Enter goes into a folder or takes the
// name, which is then read against the folder the chooser shows.
//
// It also puts the folder's path in the name field whenever it shows a
// folder, and a file's whole path when one is clicked: the field holds the
// name the dialog proposes, or what the person typed, and a clicked file's
// name alone. And it opens centred on the mouse pointer, which on a menu
// item leaves it up and to the left of its window: it goes over its window,
// as a dialog of it. Once a new folder is made, or not, the keyboard goes
// back to the name field, which FLTK leaves to the button.
//
// FLTK 1.3 lays the chooser out in fixed pixels. On a dense screen every one
// of its widgets, and those of its box for the favourite folders, is placed
// and sized as many times larger as the program's windows (escalaPantalla);
// their texts already take FLTK's normal size, which the application sets
// for the factor; its filter's arrow and the list it opens are drawn at the
// factor (DesplegableAEscala), and so are the triangle of its favourites'
// button (BotonDeMenuAEscala) and the strip of the clickable path above its
// name field (RutaPulsableAEscala). Its box for a new folder's name is the
// program's own (CarpetaNuevaEnSelector).

#include "platform/fltk/enmiendas/SelectorEnmendado.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>

#include "ficheros/Rutas.h"
#include "platform/Pantalla.h"
#include "platform/fltk/TextosDeCajas.h"
#include "platform/fltk/enmiendas/BotonDeMenuAEscala.h"
#include "platform/fltk/enmiendas/CajaSobreSuVentana.h"
#include "platform/fltk/enmiendas/CarpetaEnSelector.h"
#include "platform/fltk/enmiendas/CarpetaNuevaEnSelector.h"
#include "platform/fltk/enmiendas/DesplegableAEscala.h"
#include "platform/fltk/enmiendas/IconosDelSelectorAEscala.h"
#include "platform/fltk/enmiendas/RutaPulsableAEscala.h"
#include "platform/fltk/enmiendas/SitioALasEtiquetas.h"
#include "platform/fltk/x11/VentanaDeDialogoX11.h"

namespace {

// The chooser's own texts, in the program's language; fl_ok and fl_cancel
// serve the boxes it raises.
void traducirSelector()
{
    fl_ok = TEXTO_ACEPTAR;
    fl_cancel = TEXTO_CANCELAR;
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
    Fl_File_Chooser::hidden_label = TEXTO_FICHEROS_OCULTOS;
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
// once more. A window already on the screen is resized there too, with
// nothing for FLTK to spread.
void ampliar(Fl_Widget* w, int n)
{
    Fl_Window* ventana = w->as_window();
    if (ventana && ventana->shown()) {
        Fl_Widget* estirable = ventana->resizable();
        ventana->resizable(nullptr);
        ventana->resize(ventana->x(), ventana->y(), ventana->w() * n, ventana->h() * n);
        ventana->resizable(estirable);
    } else {
        const int x = ventana ? w->x() : w->x() * n;
        const int y = ventana ? w->y() : w->y() * n;
        w->Fl_Widget::resize(x, y, w->w() * n, w->h() * n);
    }
    if (Fl_Group* g = w->as_group()) {
        for (int i = 0; i < g->children(); ++i) ampliar(g->child(i), n);
        g->init_sizes();  // later resizing starts from the new sizes
    }
}

struct SelectorEnmendado {
    SelectorEnmendado(Fl_File_Chooser* s, Fl_Window* v) : selector(s), ventana(v) {}

    Fl_File_Chooser* selector;
    Fl_Window* ventana;
    Fl_Return_Button* aceptar = nullptr;
    Fl_File_Input* campo = nullptr;
    std::string nombre;  // what the name field holds as far as the person knows
    // The favourites button's own callback, and whether its box is enlarged yet.
    Fl_Callback* favoritos = nullptr;
    void* datosFavoritos = nullptr;
    bool favoritosAmpliados = false;
    // The new folder button's own callback.
    Fl_Callback* carpetaNueva = nullptr;
    void* datosCarpetaNueva = nullptr;
};

// The button takes a name only when there is one.
void activarAceptar(SelectorEnmendado& s)
{
    if (!s.aceptar) return;
    if (*s.campo->value())
        s.aceptar->activate();
    else
        s.aceptar->deactivate();
}

// Puts nombre in the name field, selected, so that typing replaces it.
void ponerNombre(SelectorEnmendado& s, const std::string& nombre)
{
    s.nombre = nombre;
    s.campo->value(nombre.c_str());
    s.campo->position(static_cast<int>(nombre.size()), 0);
    activarAceptar(s);
}

// What FLTK itself put in the name field since the person last typed there:
// the folder shown gives the field back its name; a path in that folder
// shows as the name alone.
void conservarNombre(SelectorEnmendado& s)
{
    const std::string texto = s.campo->value();
    if (texto == s.nombre) return;
    std::string carpeta = s.selector->directory() ? s.selector->directory() : "";
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    if (texto == carpeta) {
        ponerNombre(s, s.nombre);
        return;
    }
    const std::string::size_type barra = texto.find('/', carpeta.size());
    if (texto.size() > carpeta.size() && texto.compare(0, carpeta.size(), carpeta) == 0 &&
        (barra == std::string::npos || barra + 1 == texto.size())) {
        ponerNombre(s, texto.substr(carpeta.size()));
        return;
    }
    s.nombre = texto;
    activarAceptar(s);
}

// FLTK's favourites button, then its box for the favourite folders, if it
// has just shown it: that box too as large as the chooser, over it.
void alElegirFavorito(Fl_Widget* w, void* datos)
{
    SelectorEnmendado& s = *static_cast<SelectorEnmendado*>(datos);
    if (s.favoritos) s.favoritos(w, s.datosFavoritos);
    Fl_Window* caja = ventanaDe(Fl_File_Chooser::manage_favorites_label);
    if (!caja || !s.ventana) return;
    const int n = escalaPantalla();
    if (n > 1 && !s.favoritosAmpliados) ampliar(caja, n);
    s.favoritosAmpliados = true;
    colocarSobre(*caja, s.ventana);
}

// The chooser shown as a dialog of dueno's.
void mostrarSelector(Fl_File_Chooser& dialogo, Fl_Window* dueno)
{
    if (Fl_Window* ventana = dialogo.newButton->top_window()) mostrarComoDialogo(*ventana, dueno);
    dialogo.show();
}

// The button for a new folder, then the keyboard back in the name field,
// where the person goes on typing: FLTK leaves it on the button, where the
// letters typed go nowhere and Space makes another folder.
void alPulsarCarpetaNueva(Fl_Widget* w, void* datos)
{
    SelectorEnmendado& s = *static_cast<SelectorEnmendado*>(datos);
    if (s.carpetaNueva) s.carpetaNueva(w, s.datosCarpetaNueva);
    if (s.campo && s.ventana && s.ventana->shown()) s.campo->take_focus();
}

void alEscribirNombre(Fl_Widget* w, void* datos)
{
    SelectorEnmendado& s = *static_cast<SelectorEnmendado*>(datos);
    Fl_File_Input* campo = static_cast<Fl_File_Input*>(w);
    const std::string texto = campo->value();
    s.nombre = texto;
    activarAceptar(s);
    if (Fl::event_key() != FL_Enter && Fl::event_key() != FL_KP_Enter) return;
    if (texto.empty()) return;
    const std::string ruta = resolverNombre(texto, s.selector->directory() ? s.selector->directory() : "/");
    if (esCarpeta(ruta)) {
        s.selector->directory(ruta.c_str());
        ponerNombre(s, "");
        return;
    }
    campo->value(ruta.c_str());
    s.ventana->hide();
}

}  // namespace

bool elegirEnSelectorFltk(bool guardar, const std::string& patrones, const std::string& carpeta,
                          const std::string& nombre, std::string& elegido)
{
    traducirSelector();
    Fl_Window* dueno = duenoDeLaCaja();
    const char* titulo = guardar ? TITULO_GUARDAR_COMO : TITULO_ABRIR;
    Fl_File_Chooser dialogo(carpeta.c_str(), patrones.empty() ? nullptr : patrones.c_str(),
                            guardar ? Fl_File_Chooser::CREATE : Fl_File_Chooser::SINGLE, titulo);
    dialogo.preview(0);
    dialogo.ok_label(guardar ? "Guardar" : "Abrir");
    mostrarCarpetaEnSelector(dialogo);
    const int n = escalaPantalla();
    Fl_Window* ventana = dialogo.newButton->window();
    if (n > 1 && ventana) ampliar(ventana, n);
    ponerRutaPulsableAEscala(ventana ? buscarDentro<Fl_File_Input>(ventana) : nullptr);
    ponerIconosDelSelectorAEscala(dialogo);
    DesplegableAEscala filtro(ventana ? buscarDentro<Fl_Choice>(ventana) : nullptr);
    const BotonDeMenuAEscala favoritos(ventana ? buscarDentro<Fl_Menu_Button>(ventana) : nullptr);
    pedirCarpetaNuevaEnCajaPropia(dialogo);
    mostrarSelector(dialogo, dueno);
    SelectorEnmendado s{&dialogo, ventanaDe(titulo)};
    if (s.ventana) colocarSobre(*s.ventana, dueno);
    dejarSitioALasEtiquetas(s.ventana);  // "Mostrar:"
    s.campo = s.ventana ? buscarDentro<Fl_File_Input>(s.ventana) : nullptr;
    if (s.campo) {
        s.aceptar = buscarDentro<Fl_Return_Button>(s.ventana);
        s.campo->callback(alEscribirNombre, &s);
        s.campo->when(FL_WHEN_CHANGED | FL_WHEN_ENTER_KEY_ALWAYS);
        ponerNombre(s, nombre);
    }
    if (Fl_Menu_Button* favoritos = s.ventana ? buscarDentro<Fl_Menu_Button>(s.ventana) : nullptr) {
        s.favoritos = favoritos->callback();
        s.datosFavoritos = favoritos->user_data();
        favoritos->callback(alElegirFavorito, &s);
    }
    if (s.campo) {
        s.carpetaNueva = dialogo.newButton->callback();
        s.datosCarpetaNueva = dialogo.newButton->user_data();
        dialogo.newButton->callback(alPulsarCarpetaNueva, &s);
    }
    for (;;) {
        while (dialogo.shown()) {
            Fl::wait();
            if (s.campo && dialogo.shown()) conservarNombre(s);
        }
        if (dialogo.count() < 1 || !dialogo.value() || !*dialogo.value()) return false;
        elegido = resolverNombre(dialogo.value(), dialogo.directory() ? dialogo.directory() : carpeta);
        if (!esCarpeta(elegido)) return true;
        // A folder accepted with the button: the chooser goes into it and stays open.
        dialogo.directory(elegido.c_str());
        mostrarSelector(dialogo, dueno);
        if (s.ventana) colocarSobre(*s.ventana, dueno);
    }
}
