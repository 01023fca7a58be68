// GTK takes the language of its dialog from the desktop's locale, while the
// program speaks Spanish: under an English locale its dialog would show
// "Name:" and "Cancel" beside the program's Spanish title and filter. Where
// GTK's Spanish catalogue is installed, the process asks gettext for Spanish
// (LANGUAGE) before GTK loads.
//
// gettext passes LANGUAGE over under a C locale for messages, and the C
// library of Debian 13 counts C.UTF-8 as one (that of Debian 12 does not).
// So under a C locale the messages' part alone becomes a Spanish one: the
// system's es_ES.UTF-8 where it has it, else the C.UTF-8 locale's own data
// under that name, loaded once from a private folder that links to it, which
// gettext reads as Spanish and which changes nothing else the program does.
// GTK is then kept from setting the locale again as it starts
// (gtk_disable_setlocale, in hayDialogoDelEscritorio).

#include "platform/fltk/enmiendas/DialogoEnEspanol.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "ficheros/CarpetaDeEnlaces.h"
#include "ficheros/Rutas.h"

namespace {

constexpr const char* LOCALE_ESPANOL = "es_ES.UTF-8";
// Where the C library keeps the C.UTF-8 locale's data on Debian.
constexpr const char* DATOS_C_UTF8 = "/usr/lib/locale/C.utf8";

// "C", "POSIX" and "C.<codeset>": locales in which gettext may ignore LANGUAGE.
bool esLocaleC(const char* nombre)
{
    if (!nombre || !*nombre || std::strcmp(nombre, "POSIX") == 0) return true;
    return nombre[0] == 'C' && (nombre[1] == '\0' || nombre[1] == '.');
}

bool hayCatalogoEspanol()
{
    const char* carpeta = bindtextdomain(DOMINIO_GTK, nullptr);  // where GTK looks, before it binds itself
    if (!carpeta) return false;
    return esFicheroNormal(std::string(carpeta) + "/es/LC_MESSAGES/" + DOMINIO_GTK + ".mo");
}

// Sets LOCPATH as it was when it goes.
class LocpathDevuelto {
public:
    LocpathDevuelto()
    {
        if (const char* v = std::getenv("LOCPATH")) antes_ = v;
    }
    ~LocpathDevuelto()
    {
        if (antes_) setenv("LOCPATH", antes_->c_str(), 1);
        else unsetenv("LOCPATH");
    }
    LocpathDevuelto(const LocpathDevuelto&) = delete;
    LocpathDevuelto& operator=(const LocpathDevuelto&) = delete;

private:
    std::optional<std::string> antes_;
};

// The C.UTF-8 data loaded as the Spanish messages' locale through a private
// folder made in lugar; false when the folder, its link or the loading fails
// there (a place missing, full or read-only).
bool mensajesEnEspanolDesde(const std::string& lugar)
{
    CarpetaDeEnlaces carpeta(lugar);
    if (!carpeta.enlazar(LOCALE_ESPANOL, DATOS_C_UTF8)) return false;
    const LocpathDevuelto devuelto;
    setenv("LOCPATH", carpeta.ruta().c_str(), 1);  // read when the locale loads, and only then
    return std::setlocale(LC_MESSAGES, LOCALE_ESPANOL) != nullptr;
}

// The messages' part of the locale, Spanish by name; false when neither the
// system's Spanish locale nor the C.UTF-8 data can be loaded, the latter from
// any of the places a private folder may be made in.
bool mensajesEnEspanol()
{
    if (std::setlocale(LC_MESSAGES, LOCALE_ESPANOL)) return true;
    if (!esCarpeta(DATOS_C_UTF8)) return false;
    for (const std::string& lugar : lugaresDeCarpetasPropias()) {
        if (mensajesEnEspanolDesde(lugar)) return true;
    }
    return false;
}

bool enEspanol = false;

}  // namespace

void pedirGtkEnEspanol()
{
    if (!hayCatalogoEspanol()) return;
    // What GTK would set as it starts (setlocale(LC_ALL, "")), here instead.
    std::setlocale(LC_ALL, "");
    if (esLocaleC(std::setlocale(LC_MESSAGES, nullptr)) && !mensajesEnEspanol()) return;
    setenv("LANGUAGE", "es", 1);
    enEspanol = true;
}

bool gtkEnEspanol() { return enEspanol; }
