// GTK takes the language of its dialog from the desktop's locale, while the
// program speaks Spanish: under an English locale its dialog would show
// "Name:" and "Cancel" beside the program's Spanish title and filter. Where
// GTK's Spanish catalogue is installed, the process asks gettext for Spanish
// (LANGUAGE) before GTK loads. gettext reads LANGUAGE only under a locale
// other than "C", so a C locale for messages, or a desktop's locale that the
// system lacks, becomes C.UTF-8, which changes nothing else the program uses.

#include "platform/fltk/enmiendas/DialogoEnEspanol.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ficheros/Rutas.h"

namespace {

constexpr const char* LOCALE_NEUTRO = "C.UTF-8";

bool esLocaleC(const char* nombre)
{
    return !nombre || !*nombre || std::strcmp(nombre, "C") == 0 || std::strcmp(nombre, "POSIX") == 0;
}

bool hayCatalogoEspanol()
{
    const char* carpeta = bindtextdomain(DOMINIO_GTK, nullptr);  // where GTK looks, before it binds itself
    if (!carpeta) return false;
    return esFicheroNormal(std::string(carpeta) + "/es/LC_MESSAGES/" + DOMINIO_GTK + ".mo");
}

bool enEspanol = false;

}  // namespace

void pedirGtkEnEspanol()
{
    if (!hayCatalogoEspanol()) return;
    // GTK sets the locale from the environment as it starts (setlocale(LC_ALL, "")); so does this.
    const bool puesto = std::setlocale(LC_ALL, "") != nullptr;
    if (!puesto || esLocaleC(std::setlocale(LC_MESSAGES, nullptr))) {
        if (!std::setlocale(LC_MESSAGES, LOCALE_NEUTRO)) return;
        const char* todo = std::getenv("LC_ALL");
        // A locale the system lacks fails as a whole: then every part is the neutral one.
        setenv(!puesto || (todo && *todo) ? "LC_ALL" : "LC_MESSAGES", LOCALE_NEUTRO, 1);
        if (!std::setlocale(LC_ALL, "")) return;
    }
    setenv("LANGUAGE", "es", 1);
    enEspanol = true;
}

bool gtkEnEspanol() { return enEspanol; }
