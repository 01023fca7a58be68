#include "platform/fltk/DialogoEscritorio.h"

#include <FL/Fl.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <dlfcn.h>

#include <cstdlib>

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

bool elegirEnEscritorio(bool guardar, const std::string& filtro, const std::string& carpeta, std::string& elegido)
{
    Fl::option(Fl::OPTION_FNFC_USES_GTK, true);
    Fl_Native_File_Chooser dialogo(guardar ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE
                                           : Fl_Native_File_Chooser::BROWSE_FILE);
    dialogo.title(guardar ? "Guardar como" : "Abrir");
    if (!filtro.empty()) dialogo.filter(filtro.c_str());
    dialogo.directory(carpeta.c_str());
    dialogo.options(guardar ? Fl_Native_File_Chooser::NEW_FOLDER : 0);  // never asks before overwriting
    if (dialogo.show() != 0 || !dialogo.filename() || !*dialogo.filename()) return false;
    elegido = dialogo.filename();
    return true;
}
