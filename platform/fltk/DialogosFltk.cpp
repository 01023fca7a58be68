// The open and save dialogs: the desktop's own where it can show
// (DialogoEscritorio) and has room, FLTK's chooser with its name field mended
// elsewhere (SelectorEnmendado) otherwise. Either way it opens where every implementation opens,
// proposes what it proposes and takes the name chosen as it takes it
// (platform/Dialogos.cpp).

#include <cctype>
#include <string>
#include <vector>

#include "platform/Dialogos.h"
#include "platform/Pantalla.h"
#include "platform/fltk/DialogoEscritorio.h"
#include "platform/fltk/enmiendas/SelectorEnmendado.h"
#include "platform/fltk/enmiendas/SitioParaDialogos.h"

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

// Said where neither dialog has the room it takes: the dialog is not
// shown, and the match goes on as it was.
constexpr const char* MENSAJE_SIN_SITIO =
    "No se puede abrir el diálogo de ficheros: no queda memoria libre para él. La partida sigue como estaba; "
    "cierre otras ventanas o programas e inténtelo de nuevo.";

enum class Dialogo { ESCRITORIO, SELECTOR, NINGUNO };

// The desktop's dialog where it can show and has room; GTK 2 draws it at
// factor 1 only (its icons, scroll bars, check boxes and the places' names
// keep their sizes on a dense screen), so at a larger factor the program's
// own chooser, drawn wholly at the factor. Failing either, FLTK's chooser
// where it has room.
Dialogo dialogoQueCabe()
{
    if (escalaPantalla() == 1 && haySitioParaDialogoGtk() && hayDialogoDelEscritorio()) return Dialogo::ESCRITORIO;
    return haySitioParaSelectorFltk() ? Dialogo::SELECTOR : Dialogo::NINGUNO;
}

}  // namespace

bool DialogoFichero::ejecutar()
{
    const bool guardar = modo == Modo::GUARDAR;
    const std::vector<Filtro> filtros = leerFiltro(filtro);
    const std::string carpeta = carpetaInicial();
    const std::string propuesto = nombrePropuesto();
    std::string elegido;
    bool hay = false;
    switch (dialogoQueCabe()) {
    case Dialogo::ESCRITORIO:
        hay = elegirEnEscritorio(guardar, filtroNativo(filtros), carpeta, propuesto, elegido);
        break;
    case Dialogo::SELECTOR:
        hay = elegirEnSelectorFltk(guardar, filtroSelector(filtros), carpeta, propuesto, elegido);
        break;
    case Dialogo::NINGUNO:
        mostrarFallo(MENSAJE_SIN_SITIO);
        return false;
    }
    if (!hay || elegido.empty()) return false;
    tomarElegido(elegido);
    return true;
}
