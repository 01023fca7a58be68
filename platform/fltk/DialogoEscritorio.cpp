#include "platform/fltk/DialogoEscritorio.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <dlfcn.h>
#include <libintl.h>

#include <algorithm>
#include <cstdlib>

#include "ficheros/Rutas.h"
#include "platform/fltk/TextosDeCajas.h"
#include "platform/fltk/enmiendas/CajaSobreSuVentana.h"
#include "platform/fltk/enmiendas/CierresEnDialogoGtk.h"
#include "platform/fltk/enmiendas/DialogoGtkSobreSuVentana.h"
#include "platform/fltk/enmiendas/DialogoEnEspanol.h"
#include "platform/fltk/enmiendas/FicheroPropuestoEnDialogoGtk.h"
#include "platform/fltk/x11/ErroresX11.h"

bool hayDialogoDelEscritorio()
{
    static const bool hay = [] {
        const char* forzar = std::getenv("TABLEXO_DIALOGO_FLTK");
        if (forzar && *forzar && std::string(forzar) != "0") return false;
        pedirGtkEnEspanol();
        void* gtk = dlopen("libgtk-x11-2.0.so.0", RTLD_LAZY | RTLD_GLOBAL);
        if (!gtk || !dlsym(gtk, "gdk_x11_drawable_get_xid")) return false;
        // The locale is set already, its messages' part perhaps by pedirGtkEnEspanol.
        using SinLocale = void (*)();
        if (const auto sinLocale = reinterpret_cast<SinLocale>(dlsym(gtk, "gtk_disable_setlocale"))) sinLocale();
        using Iniciar = int (*)(int*, char***);
        const auto iniciar = reinterpret_cast<Iniciar>(dlsym(gtk, "gtk_init_check"));
        if (!iniciar) return false;
        const bool iniciado = iniciar(nullptr, nullptr);
        // GTK has put its handlers of X errors in place, even where it could not start.
        atenderErroresX11();
        return iniciado;
    }();
    return hay;
}

namespace {

// GTK's own translation of one of its texts (msgid, after its context and
// "\004" where it has one), in the language its dialog shows, without the
// "_" that marks its access key.
std::string textoDeGtk(const char* msgid)
{
    bind_textdomain_codeset(DOMINIO_GTK, "UTF-8");
    std::string t = dgettext(DOMINIO_GTK, msgid);
    const std::string::size_type contexto = t.find('\004');
    if (contexto != std::string::npos) t.erase(0, contexto + 1);  // untranslated: the bare msgid
    t.erase(std::remove(t.begin(), t.end(), '_'), t.end());
    return t;
}

// The texts the program puts in GTK's dialog: its own Spanish ones where
// GTK speaks Spanish, otherwise GTK's words in the dialog's language, so that
// one dialog never mixes two languages. The filter's description stays as the program gives it.
struct TextosDialogo {
    std::string guardar, abrir, ocultos;
};

const TextosDialogo& textosDialogo()
{
    static const TextosDialogo t =
        gtkEnEspanol() ? TextosDialogo{TITULO_GUARDAR_COMO, TITULO_ABRIR, TEXTO_FICHEROS_OCULTOS}
                       : TextosDialogo{textoDeGtk("Stock label\004Save _As"), textoDeGtk("Stock label\004_Open"),
                                       textoDeGtk("Show _Hidden Files")};
    return t;
}

}  // namespace

bool elegirEnEscritorio(bool guardar, const std::string& filtro, const std::string& carpeta,
                        const std::string& nombre, std::string& elegido)
{
    Fl::option(Fl::OPTION_FNFC_USES_GTK, true);
    const TextosDialogo& textos = textosDialogo();
    Fl_File_Chooser::hidden_label = textos.ocultos.c_str();  // FLTK's check box inside GTK's dialog
    Fl_Native_File_Chooser dialogo(guardar ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE
                                           : Fl_Native_File_Chooser::BROWSE_FILE);
    dialogo.title((guardar ? textos.guardar : textos.abrir).c_str());
    if (!filtro.empty()) dialogo.filter(filtro.c_str());
    dialogo.directory(carpeta.c_str());
    if (guardar && !nombre.empty()) dialogo.preset_file(nombre.c_str());
    dialogo.options(guardar ? Fl_Native_File_Chooser::NEW_FOLDER : 0);  // never asks before overwriting
    const CierresEnDialogoGtk cierres;  // a close asked meanwhile is carried out once it has gone
    const DialogoGtkSobreSuVentana sobre(duenoDeLaCaja());
    // The open dialog selects the file chosen last, where it still is.
    const std::string propuesto = carpeta + (!carpeta.empty() && carpeta.back() == '/' ? "" : "/") + nombre;
    const FicheroPropuestoEnDialogoGtk seleccion(!guardar && !nombre.empty() && esFicheroNormal(propuesto) ? propuesto
                                                                                                    : "");
    if (dialogo.show() != 0 || !dialogo.filename() || !*dialogo.filename()) return false;
    elegido = dialogo.filename();
    return true;
}
