#include "ficheros/FicheroNuevo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>  // renameat2, RENAME_NOREPLACE

#include "ficheros/Rutas.h"

namespace {

// The longest name of one folder entry on the usual file systems.
constexpr std::size_t MAX_BYTES_NOMBRE = 255;

// Whether the file at the hidden name of ruta is one that only a killed
// save leaves there: a regular file of the person's own with no other name,
// or whose other name is ruta itself (a save killed between giving the new
// file its name and taking the hidden one away).
bool esResto(const struct stat& info, const std::string& ruta)
{
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) return false;
    if (info.st_nlink == 1) return true;
    struct stat nombre {};
    return info.st_nlink == 2 && lstat(ruta.c_str(), &nombre) == 0 && nombre.st_dev == info.st_dev &&
           nombre.st_ino == info.st_ino;
}

bool mismoFichero(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

std::string nombreTemporal(const std::string& ruta, const std::string& marca)
{
    const std::string::size_type barra = ruta.find_last_of('/');
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    std::string oculto = "." + nombre + "." + marca;
    if (oculto.size() > MAX_BYTES_NOMBRE) {
        std::uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (const char c : nombre) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        oculto = "." + marca + "-" + hex;
    }
    return carpetaDe(ruta) + "/" + oculto;
}

void quitarResto(const std::string& ruta, const std::string& marca)
{
    const std::string temporal = nombreTemporal(ruta, marca);
    struct stat info {};
    if (lstat(temporal.c_str(), &info) == 0 && esResto(info, ruta)) unlink(temporal.c_str());
}

bool sincronizarCarpeta(const std::string& carpeta, int (*sincronizar)(int carpeta))
{
    const int fd = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder the person may write but not read cannot be opened to be synced.
    if (fd < 0) return errno == EACCES;
    const int r = sincronizar ? sincronizar(fd) : fsync(fd);
    const int codigo = errno;
    close(fd);
    // Some file systems do not sync folders at all: nothing more can be done there.
    if (r == 0 || codigo == EINVAL) return true;
    errno = codigo;
    return false;
}

FicheroNuevo::FicheroNuevo(const std::string& ruta, const std::string& marca) : ruta(ruta), marca(marca) {}

FicheroNuevo::~FicheroNuevo()
{
    if (fd >= 0) close(fd);
    if (!temporal.empty()) unlink(temporal.c_str());
}

bool FicheroNuevo::crear(mode_t permisos)
{
    fd = open(carpetaDe(ruta).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, permisos);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd >= 0;
    // A file system without unnamed files.
    const std::string nombre = nombreTemporal(ruta, marca);
    fd = open(nombre.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permisos);
    if (fd < 0) return false;
    temporal = nombre;
    return true;
}

bool FicheroNuevo::colocar(bool reemplazar)
{
    if (!temporal.empty()) return colocarNombrado(reemplazar);
    if (!reemplazar) return enlazar(ruta);
    // No call puts an unnamed file over another: it gets the hidden
    // temporary name for the instant before the rename.
    const std::string nombre = nombreTemporal(ruta, marca);
    if (!enlazar(nombre)) return false;
    temporal = nombre;
    return colocarNombrado(true);
}

bool FicheroNuevo::enlazar(const std::string& destino)
{
    const std::string propio = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, propio.c_str(), AT_FDCWD, destino.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    const int codigo = errno;
    // Without /proc, the same through the descriptor (allowed to fewer users).
    if (codigo == ENOENT && access("/proc/self/fd", F_OK) != 0)
        return linkat(fd, "", AT_FDCWD, destino.c_str(), AT_EMPTY_PATH) == 0;
    errno = codigo;
    return false;
}

bool FicheroNuevo::colocarNombrado(bool reemplazar)
{
    if (reemplazar ? rename(temporal.c_str(), ruta.c_str()) != 0 : !renombrarSinPisar()) return false;
    temporal.clear();
    return true;
}

// A plain rename would put the new file over one that another program made
// under the name since the save began: that file is refused, with EEXIST,
// as a link of an unnamed file refuses it.
bool FicheroNuevo::renombrarSinPisar()
{
    if (renameat2(AT_FDCWD, temporal.c_str(), AT_FDCWD, ruta.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    // A file system that cannot rename without replacing (NFS, some FUSE):
    // a second name, then the hidden one taken away.
    if (link(temporal.c_str(), ruta.c_str()) == 0) {
        unlink(temporal.c_str());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return false;
    // Nor with links (FAT): the name is claimed with an empty file of the
    // save's own, which nothing can be created over, and the new file is
    // renamed over that one.
    return renombrarSobreReserva();
}

// A save killed between the claim and the rename leaves the empty file under
// the name and the new one under the hidden name: the next save of the name
// takes the hidden one away and replaces the empty one, as any file there.
bool FicheroNuevo::renombrarSobreReserva()
{
    struct stat nuevo {};
    if (fstat(fd, &nuevo) != 0) return false;
    const int reserva = open(ruta.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, nuevo.st_mode & 07777);
    if (reserva < 0) return false;
    struct stat suya {};
    const bool propia = fstat(reserva, &suya) == 0;
    close(reserva);
    // Still the empty file claimed, and not one another program put in its
    // place or wrote into meanwhile: that one is theirs, and stays.
    const auto sigueSiendoPropia = [&] {
        struct stat ahora {};
        return propia && lstat(ruta.c_str(), &ahora) == 0 && mismoFichero(ahora, suya) && ahora.st_size == 0;
    };
    if (!sigueSiendoPropia()) {
        errno = EEXIST;
        return false;
    }
    if (rename(temporal.c_str(), ruta.c_str()) == 0) return true;
    const int codigo = errno;
    if (sigueSiendoPropia()) unlink(ruta.c_str());
    errno = codigo;
    return false;
}
