#include "ficheros/Enlaces.h"

#include <unistd.h>

#include <cerrno>

#include "ficheros/Causas.h"
#include "ficheros/Rutas.h"

namespace {

// How many links in a row are followed before the name counts as a loop (as the system does).
constexpr int MAX_ENLACES_SEGUIDOS = 40;

// Why the link whose lstat is enlace, in the folder carpeta, is not to be
// followed; empty when it may be: anywhere but in a sticky folder that
// everyone may write, and there when the person or the folder's owner owns it.
std::string motivoParaNoSeguir(const struct stat& enlace, const std::string& carpeta)
{
    struct stat info {};
    if (stat(carpeta.c_str(), &info) != 0) return "no se puede usar ese nombre (" + causa(errno) + ")";
    const bool compartida = (info.st_mode & S_ISVTX) && (info.st_mode & S_IWOTH);
    if (!compartida || enlace.st_uid == geteuid() || enlace.st_uid == info.st_uid) return "";
    return "el nombre lleva a un enlace simbólico de otro usuario en una carpeta en la que todos pueden escribir, "
           "y no se sigue para no escribir donde ese usuario quiera";
}

}  // namespace

bool seguirEnlaces(const std::string& ruta, Destino& destino, std::string& error)
{
    std::string actual = ruta;
    for (int enlaces = 0;; ++enlaces) {
        struct stat info {};
        if (lstat(actual.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                error = "no se puede usar ese nombre (" + causa(errno) + ")";
                return false;
            }
            // A missing file, or a link to one: a plain open for writing would create it there.
            destino = {actual, false, {}};
            return true;
        }
        if (!S_ISLNK(info.st_mode)) {
            destino = {actual, true, info};
            return true;
        }
        if (enlaces == MAX_ENLACES_SEGUIDOS) {
            error = "no se puede usar ese nombre (" + causa(ELOOP) + ")";
            return false;
        }
        error = motivoParaNoSeguir(info, carpetaDe(actual));
        if (!error.empty()) return false;
        std::string apunta(std::size_t(info.st_size > 0 ? info.st_size : 4095) + 1, '\0');
        const ssize_t n = readlink(actual.c_str(), apunta.data(), apunta.size());
        if (n < 0 || std::size_t(n) >= apunta.size()) {
            error = "no se puede seguir el enlace simbólico (" + causa(n < 0 ? errno : EAGAIN) + ")";
            return false;
        }
        apunta.resize(std::size_t(n));
        actual = !apunta.empty() && apunta[0] == '/' ? apunta : carpetaDe(actual) + "/" + apunta;
    }
}
