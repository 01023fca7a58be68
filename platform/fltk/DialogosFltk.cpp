// The open and save dialogs. Where the desktop has GTK, the desktop's own
// dialog shows, through FLTK's Fl_Native_File_Chooser; elsewhere FLTK's own
// chooser, with its name field read as the person typed it. Either way a typed name without extension gets
// the default one, and the next dialog opens in the folder of the last file
// chosen.

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Dialogos.h"
#include "ficheros/Rutas.h"

namespace {

// FLTK matches patterns case and all on X11, and both its dialogs show the
// pattern after the description: the pattern is written in lower case, as the
// program writes its files' extensions, so that the filter reads
// "Ficheros binarios (*.jt2)".
std::string enMinusculas(std::string patron)
{
    for (char& c : patron) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return patron;
}

// The description without its trailing "(...)", which FLTK reads as the pattern.
std::string sinPatron(const std::string& descripcion)
{
    std::string d = descripcion;
    const std::string::size_type p = d.rfind('(');
    if (p != std::string::npos) d.erase(p);
    while (!d.empty() && d.back() == ' ') d.pop_back();
    return d;
}

// One entry of a "Description (pattern)|pattern|..." filter: its description
// without the pattern, and the pattern in FLTK's form, several patterns
// ("*.a;*.b") as FLTK's "{*.a,*.b}".
struct Filtro {
    std::string descripcion;
    std::string patron;
};

std::vector<Filtro> leerFiltro(const std::string& filtro)
{
    std::vector<std::string> partes;
    std::string::size_type inicio = 0;
    while (inicio <= filtro.size()) {
        const std::string::size_type fin = filtro.find('|', inicio);
        partes.push_back(filtro.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    std::vector<Filtro> r;
    for (std::size_t i = 0; i + 1 < partes.size(); i += 2) {
        std::string patron = enMinusculas(partes[i + 1]);
        if (patron.find(';') != std::string::npos) {
            for (char& c : patron) {
                if (c == ';') c = ',';
            }
            patron = "{" + patron + "}";
        }
        r.push_back({sinPatron(partes[i]), patron});
    }
    return r;
}

// FLTK's own chooser reads "Description (pattern)" entries separated by tabs.
std::string filtroSelector(const std::vector<Filtro>& filtros)
{
    std::string r;
    for (const Filtro& f : filtros) {
        if (!r.empty()) r += '\t';
        r += f.descripcion + " (" + f.patron + ")";
    }
    return r;
}

// Fl_Native_File_Chooser reads "Description\tpattern" entries separated by
// new lines, and shows the pattern in brackets right after the description.
std::string filtroNativo(const std::vector<Filtro>& filtros)
{
    std::string r;
    for (const Filtro& f : filtros) {
        if (!r.empty()) r += '\n';
        r += f.descripcion + " \t" + f.patron;
    }
    return r;
}

std::string carpetaActual()
{
    std::vector<char> b(4096);
    return getcwd(b.data(), b.size()) ? std::string(b.data()) : carpetaPersonal();
}

// The folder of the last file chosen, where the next dialog opens.
std::string& ultimaCarpeta()
{
    static std::string carpeta = carpetaActual();
    return carpeta;
}

// Whether the desktop's dialog can show. Debian's FLTK 1.3.8 drives GTK 2
// only: it looks GTK 3 up too, but then misses a GTK 2 call
// (gdk_x11_drawable_get_xid) and falls back to its own chooser, unmended.
// So the desktop's dialog is used when GTK 2 loads, has that call and opens
// the display. TABLEXO_DIALOGO_FLTK=1 in the environment forces the
// program's fallback, to test it or to work around a broken desktop.
bool hayDialogoDelEscritorio()
{
    static const bool hay = [] {
        const char* forzar = std::getenv("TABLEXO_DIALOGO_FLTK");
        if (forzar && *forzar && std::string(forzar) != "0") return false;
        void* gtk = dlopen("libgtk-x11-2.0.so.0", RTLD_LAZY | RTLD_GLOBAL);
        if (!gtk || !dlsym(gtk, "gdk_x11_drawable_get_xid")) return false;
        using Iniciar = int (*)(int*, char***);
        const auto iniciar = reinterpret_cast<Iniciar>(dlsym(gtk, "gtk_init_check"));
        return iniciar && iniciar(nullptr, nullptr);
    }();
    return hay;
}

// The desktop's dialog, in the folder carpeta; false when cancelled or failed.
bool elegirEnEscritorio(bool guardar, const std::vector<Filtro>& filtros, const std::string& carpeta,
                        std::string& elegido)
{
    Fl::option(Fl::OPTION_FNFC_USES_GTK, true);
    Fl_Native_File_Chooser dialogo(guardar ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE
                                           : Fl_Native_File_Chooser::BROWSE_FILE);
    dialogo.title(guardar ? "Guardar como" : "Abrir");
    const std::string f = filtroNativo(filtros);
    if (!f.empty()) dialogo.filter(f.c_str());
    dialogo.directory(carpeta.c_str());
    dialogo.options(guardar ? Fl_Native_File_Chooser::NEW_FOLDER : 0);  // never asks before overwriting
    if (dialogo.show() != 0 || !dialogo.filename() || !*dialogo.filename()) return false;
    elegido = dialogo.filename();
    return true;
}

// ---- FLTK's own chooser, with its name field mended ----

// FLTK 1.3.8's chooser rewrites its name field on every key press, making a
// relative name absolute against the process's current folder instead of the
// folder it shows, so a name typed at a person's speed comes out mangled.
// Here the field keeps what is typed; Enter goes into a folder or takes the
// name, which is then read against the folder the chooser shows.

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

bool elegirEnSelectorFltk(bool guardar, const std::vector<Filtro>& filtros, const std::string& carpeta,
                          std::string& elegido)
{
    const char* titulo = guardar ? "Guardar como" : "Abrir";
    const std::string patrones = filtroSelector(filtros);
    Fl_File_Chooser dialogo(carpeta.c_str(), patrones.empty() ? nullptr : patrones.c_str(),
                            guardar ? Fl_File_Chooser::CREATE : Fl_File_Chooser::SINGLE, titulo);
    dialogo.preview(0);
    dialogo.ok_label(guardar ? "Guardar" : "Abrir");
    dialogo.show();
    SelectorEnmendado s{&dialogo, ventanaDe(titulo), nullptr};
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

}  // namespace

bool DialogoFichero::ejecutar()
{
    const bool guardar = modo == Modo::GUARDAR;
    const std::vector<Filtro> filtros = leerFiltro(filtro);
    const std::string carpeta = carpetaExistente(ultimaCarpeta());
    std::string elegido;
    const bool hay = hayDialogoDelEscritorio() ? elegirEnEscritorio(guardar, filtros, carpeta, elegido)
                                               : elegirEnSelectorFltk(guardar, filtros, carpeta, elegido);
    if (!hay || elegido.empty()) return false;
    nombreFichero = conExtension(elegido, extensionPorDefecto);
    const std::string::size_type barra = nombreFichero.find_last_of('/');
    if (barra != std::string::npos) ultimaCarpeta() = barra == 0 ? "/" : nombreFichero.substr(0, barra);
    return true;
}
