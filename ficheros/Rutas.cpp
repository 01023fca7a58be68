/*
 * Path helpers on plain strings and POSIX calls: splitting a path into folder and name, testing
 * what a name leads to, finding the home, working and program folders, making a folder, and
 * turning typed text into an absolute path. resolverNombre and carpetaExistente serve a file
 * dialog together: the first gives the path, the second walks up from it to a folder that exists,
 * falling back on the home folder. Nothing is cached; every call asks the system again.
 */
#include "ficheros/Rutas.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// A buffer for a path the system writes: as long as the longest it takes.
constexpr std::size_t LARGO_RUTA = PATH_MAX;

}  // namespace

std::string carpetaDe(const std::string& ruta)
{
    const std::string::size_type barra = ruta.find_last_of('/');
    if (barra == std::string::npos) return ".";
    // "a/b" gives "a", "/a" has its slash at 0 and gives "/", and "a/" gives "a".
    return barra == 0 ? "/" : ruta.substr(0, barra);
}

// With no slash, npos + 1 wraps to 0, so the whole name is returned; "a/" gives "".
std::string nombreSinCarpeta(const std::string& ruta) { return ruta.substr(ruta.find_last_of('/') + 1); }

bool esCarpeta(const std::string& ruta)
{
    struct stat st {};
    return !ruta.empty() && stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool esFicheroNormal(const std::string& ruta)
{
    struct stat st {};
    return !ruta.empty() && stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string carpetaPersonal()
{
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset.
    return home && *home ? home : "/";
}

std::string carpetaActual()
{
    std::vector<char> b(LARGO_RUTA);
    return getcwd(b.data(), b.size()) ? std::string(b.data()) : carpetaPersonal();
}

std::string carpetaDelPrograma()
{
    std::vector<char> b(LARGO_RUTA);
    const ssize_t n = readlink("/proc/self/exe", b.data(), b.size());
    // readlink does not end the text with a NUL, so n bytes are taken; n equal to the buffer size
    // may mean a cut-short path, so it counts as unknown.
    if (n <= 0 || static_cast<std::size_t>(n) >= b.size()) return ".";
    return carpetaDe(std::string(b.data(), static_cast<std::size_t>(n)));
}

int crearCarpeta(const std::string& ruta)
{
    if (mkdir(ruta.c_str(), 0777) == 0) return 0;
    const int error = errno;
    // EEXIST is success only when a folder is what is there.
    return error == EEXIST && esCarpeta(ruta) ? 0 : error;
}

std::string resolverNombre(const std::string& texto, const std::string& carpeta)
{
    std::string ruta;
    // "~user" is not expanded: it falls to the relative branch as a plain name.
    if (texto == "~" || texto.rfind("~/", 0) == 0)
        ruta = carpetaPersonal() + texto.substr(1);
    else if (!texto.empty() && texto[0] == '/')
        ruta = texto;
    else
        ruta = carpeta + "/" + texto;
    // Without "." and "..", and without doubled or trailing slashes.
    std::vector<std::string> partes;
    std::string::size_type i = 0;
    // The <= takes the part after the last slash too; empty parts from doubled or trailing slashes
    // are skipped below.
    while (i <= ruta.size()) {
        std::string::size_type fin = ruta.find('/', i);
        if (fin == std::string::npos) fin = ruta.size();
        const std::string parte = ruta.substr(i, fin - i);
        if (parte == "..") {
            // Example: "/home/a/../x" gives parts home, a, then ".." drops a, giving "/home/x";
            // ".." at the root is dropped, so "/.." gives "/".
            if (!partes.empty()) partes.pop_back();
        } else if (!parte.empty() && parte != ".") {
            partes.push_back(parte);
        }
        i = fin + 1;
    }
    std::string r;
    for (const std::string& p : partes) r += "/" + p;
    return r.empty() ? "/" : r;
}

std::string carpetaExistente(const std::string& carpeta)
{
    std::string c = carpeta;
    while (!c.empty() && !esCarpeta(c)) {
        // A relative name with no folder left in it has none to fall back on.
        if (c.find('/') == std::string::npos) return carpetaPersonal();
        c = carpetaDe(c);
        // carpetaDe("/") is "/" again, so the walk must stop here or it would never end.
        if (c == "/") break;
    }
    return c.empty() ? carpetaPersonal() : c;
}

std::string nombreParaAbrir(const std::string& nombre, const std::string& extension)
{
    struct stat st {};
    // lstat: a link that leads nowhere is still what was chosen, and opening it says so.
    if (!nombre.empty() && lstat(nombre.c_str(), &st) == 0) return nombre;
    // The extension is added only when nothing at all exists under the name.
    return conExtension(nombre, extension);
}

std::string conExtension(const std::string& nombre, const std::string& extension)
{
    if (extension.empty() || nombre.empty()) return nombre;
    const std::string::size_type barra = nombre.find_last_of('/');
    const std::string base = barra == std::string::npos ? nombre : nombre.substr(barra + 1);
    // A base with any dot, even a leading one as in ".config", is left as it is, and so is an
    // empty base from a trailing slash.
    if (base.empty() || base.find('.') != std::string::npos) return nombre;
    return nombre + "." + extension;
}
