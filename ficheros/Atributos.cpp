/*
 * Copies one open file's extended attributes onto another, making the target's set exactly the
 * source's. Two helpers list names and read values, each with the two-call size-then-read pattern
 * of the xattr calls, retrying when the data grows in between. copiarAtributos lists both files
 * first, removes the target's extra names, and then writes every source value.
 */
#include "ficheros/Atributos.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {

// The names of the extended attributes of fd; false, with errno set, when
// they cannot be listed. A file system that keeps none gives none.
bool nombresDeAtributos(int fd, std::vector<std::string>& nombres)
{
    nombres.clear();
    for (;;) {
        const ssize_t tamano = flistxattr(fd, nullptr, 0);
        // ENOTSUP yields true with an empty list. Any other failure yields false, with errno left
        // as the call set it.
        if (tamano < 0) return errno == ENOTSUP;
        std::string lista(std::size_t(tamano), '\0');
        const ssize_t n = flistxattr(fd, lista.data(), lista.size());
        if (n < 0 && errno == ERANGE) continue;  // it grew meanwhile
        if (n < 0) return false;
        // The list is a run of NUL-terminated names; e.g. "user.a\0user.b\0" gives two entries.
        for (std::size_t i = 0; i < std::size_t(n);) {
            const std::size_t fin = lista.find('\0', i);
            nombres.push_back(lista.substr(i, fin - i));
            i = fin + 1;
        }
        return true;
    }
}

bool valorDeAtributo(int fd, const std::string& nombre, std::string& valor)
{
    for (;;) {
        const ssize_t tamano = fgetxattr(fd, nombre.c_str(), nullptr, 0);
        if (tamano < 0) return false;
        valor.assign(std::size_t(tamano), '\0');
        const ssize_t n = fgetxattr(fd, nombre.c_str(), valor.data(), valor.size());
        if (n < 0 && errno == ERANGE) continue;
        if (n < 0) return false;
        // Trims the value in case it shrank between the size query and the read.
        valor.resize(std::size_t(n));
        return true;
    }
}

}  // namespace

bool copiarAtributos(int viejo, int nuevo)
{
    std::vector<std::string> deViejo, deNuevo;
    if (!nombresDeAtributos(viejo, deViejo) || !nombresDeAtributos(nuevo, deNuevo)) return false;
    // Removals happen before the copies, so a name that only nuevo carried is gone even if a later
    // copy fails.
    for (const std::string& nombre : deNuevo) {
        if (std::find(deViejo.begin(), deViejo.end(), nombre) == deViejo.end() &&
            fremovexattr(nuevo, nombre.c_str()) != 0)
            return false;
    }
    for (const std::string& nombre : deViejo) {
        std::string valor;
        if (!valorDeAtributo(viejo, nombre, valor) ||
            fsetxattr(nuevo, nombre.c_str(), valor.data(), valor.size(), 0) != 0)
            return false;
    }
    return true;
}
