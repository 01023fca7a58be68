#include "ficheros/Guardado.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "ficheros/Causas.h"
#include "ficheros/Rutas.h"

namespace {

SincronizarCarpeta sincronizador = nullptr;  // null: fsync

// How many links in a row are followed before the name counts as a loop (as the system does).
constexpr int MAX_ENLACES_SEGUIDOS = 40;
// The longest name of one folder entry on the usual file systems.
constexpr std::size_t MAX_BYTES_NOMBRE = 255;
// The largest file that is overwritten in place, its old bytes kept in memory meanwhile.
constexpr std::size_t MAX_BYTES_RESPALDO = std::size_t(64) << 20;

bool escribirTodo(int fd, const std::uint8_t* datos, std::size_t tamano, off_t desde)
{
    std::size_t hecho = 0;
    while (hecho < tamano) {
        const ssize_t n = pwrite(fd, datos + hecho, tamano - hecho, desde + off_t(hecho));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        hecho += static_cast<std::size_t>(n);
    }
    return true;
}

bool leerContenidoAnterior(int fd, std::vector<std::uint8_t>& datos)
{
    std::size_t hecho = 0;
    while (hecho < datos.size()) {
        const ssize_t n = pread(fd, datos.data() + hecho, datos.size() - hecho, off_t(hecho));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        hecho += static_cast<std::size_t>(n);
    }
    datos.resize(hecho);
    return true;
}

// The whole of datos at the start of fd, the file cut to its length and on the disc.
// On a file that keeps its inode (the write in place) this cannot be atomic:
// no call replaces an inode's bytes at once, so a kill between the write and
// the cut leaves a shorter new match followed by the old one's tail. Loading
// refuses such a file, as its length no longer matches its count of moves.
bool ponerContenido(int fd, const std::vector<std::uint8_t>& datos)
{
    return escribirTodo(fd, datos.data(), datos.size(), 0) && ftruncate(fd, off_t(datos.size())) == 0 &&
           fsync(fd) == 0;
}

// The hidden name under which the new file for ruta waits, for an instant,
// before it replaces the old one: made from ruta's own name, so that a save
// killed in that instant leaves at most one such file per name, which the
// next save of the name takes away (quitarResto). A name too long to grow
// gets a fixed-length one made from it.
std::string nombreTemporal(const std::string& ruta)
{
    const std::string::size_type barra = ruta.find_last_of('/');
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    std::string oculto = "." + nombre + ".tablexo";
    if (oculto.size() > MAX_BYTES_NOMBRE) {
        std::uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (const char c : nombre) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        oculto = std::string(".tablexo-") + hex;
    }
    return carpetaDe(ruta) + "/" + oculto;
}

// Whether the file at temporal is one that only a killed save of this program
// leaves there: a regular file of the person's own with no other name.
bool esResto(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_uid == geteuid() && info.st_nlink == 1;
}

// Takes away what an earlier save of ruta, killed between naming its new file
// and putting it in place, left under the temporary name. Anything else there
// is not the program's and stays.
void quitarResto(const std::string& ruta)
{
    const std::string temporal = nombreTemporal(ruta);
    struct stat info {};
    if (lstat(temporal.c_str(), &info) == 0 && esResto(info)) unlink(temporal.c_str());
}

// Puts the entries of the folder carpeta on the disc, so that a name just
// given or replaced there survives a power cut. False, with errno set, when
// the disc does not confirm it.
bool sincronizarCarpeta(const std::string& carpeta)
{
    const int fd = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder the person may write but not read cannot be opened to be synced.
    if (fd < 0) return errno == EACCES;
    const int r = sincronizador ? sincronizador(fd) : fsync(fd);
    const int codigo = errno;
    close(fd);
    // Some file systems do not sync folders at all: nothing more can be done there.
    if (r == 0 || codigo == EINVAL) return true;
    errno = codigo;
    return false;
}

// The names of the extended attributes of fd; false, with errno set, when
// they cannot be listed. A file system that keeps none gives none.
bool nombresDeAtributos(int fd, std::vector<std::string>& nombres)
{
    nombres.clear();
    for (;;) {
        const ssize_t tamano = flistxattr(fd, nullptr, 0);
        if (tamano < 0) return errno == ENOTSUP;
        std::string lista(std::size_t(tamano), '\0');
        const ssize_t n = flistxattr(fd, lista.data(), lista.size());
        if (n < 0 && errno == ERANGE) continue;  // it grew meanwhile
        if (n < 0) return false;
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
        valor.resize(std::size_t(n));
        return true;
    }
}

// Gives the file nuevo exactly the extended attributes of viejo, its access
// list (ACL) among them. Those that nuevo took from its folder (a default
// access list) and viejo has not are removed: nobody gains a right through the
// save. False, with errno set, when one cannot be read, set or removed.
bool copiarAtributos(int viejo, int nuevo)
{
    std::vector<std::string> deViejo, deNuevo;
    if (!nombresDeAtributos(viejo, deViejo) || !nombresDeAtributos(nuevo, deNuevo)) return false;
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

// Where a name leads once its symbolic links are followed: a file that
// exists (info), or the name that a write would create.
struct Destino {
    std::string ruta;
    bool existe = false;
    struct stat info {};
};

bool resolver(const std::string& ruta, Destino& destino, std::string& error)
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

// A new file for the name ruta that gets the name only once it is complete:
// an unnamed file where the system offers one, else one under the hidden
// temporary name, which the destructor removes if it was not put in place.
class FicheroNuevo {
public:
    explicit FicheroNuevo(const std::string& ruta) : ruta(ruta), carpeta(carpetaDe(ruta)) {}
    ~FicheroNuevo()
    {
        if (fd >= 0) close(fd);
        if (!temporal.empty()) unlink(temporal.c_str());
    }
    FicheroNuevo(const FicheroNuevo&) = delete;
    FicheroNuevo& operator=(const FicheroNuevo&) = delete;

    // False, with errno set, when the folder takes no new file.
    bool crear()
    {
        fd = open(carpeta.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd >= 0;
        // A file system without unnamed files.
        const std::string nombre = nombreTemporal(ruta);
        fd = open(nombre.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        temporal = nombre;
        return true;
    }

    int descriptor() const { return fd; }

    // Puts the file under its name: beside nothing (false with EEXIST if a
    // file has appeared there), or over the file there when reemplazar.
    bool colocar(bool reemplazar)
    {
        if (!temporal.empty()) return colocarNombrado();
        if (!reemplazar) return enlazar(ruta);
        // No call puts an unnamed file over another: it gets the hidden
        // temporary name for the instant before the rename.
        const std::string nombre = nombreTemporal(ruta);
        if (!enlazar(nombre)) return false;
        temporal = nombre;
        return colocarNombrado();
    }

private:
    bool enlazar(const std::string& destino)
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

    bool colocarNombrado()
    {
        if (rename(temporal.c_str(), ruta.c_str()) != 0) return false;
        temporal.clear();
        return true;
    }

    std::string ruta;
    std::string carpeta;
    int fd = -1;
    std::string temporal;  // the hidden name while it has one
};

bool crearFichero(const std::string& ruta, const std::vector<std::uint8_t>& datos, std::string& error, bool& danado)
{
    FicheroNuevo nuevo(ruta);
    if (!nuevo.crear()) {
        error = "no se puede crear el fichero (" + causa(errno) + ")";
        return false;
    }
    if (!ponerContenido(nuevo.descriptor(), datos)) {
        error = "no se puede escribir el fichero (" + causa(errno) + ")";
        return false;
    }
    if (!nuevo.colocar(false)) {
        error = "no se puede crear el fichero (" + causa(errno) + ")";
        return false;
    }
    if (!sincronizarCarpeta(carpetaDe(ruta))) {
        error = "el disco no ha confirmado que la partida quede guardada (" + causa(errno) + ")";
        danado = true;
        return false;
    }
    return true;
}

enum class Sustitucion { HECHA, FALLIDA, NO_CONVIENE, SIN_CONFIRMAR };

// Replaces the file at destino, open as viejo, by a new one with the same
// mode, owner, group and extended attributes (its access list among them).
// NO_CONVIENE, with nothing changed, when the folder takes no new file, the
// temporary name is taken by something not the program's, or the owner or an
// attribute cannot be kept; FALLIDA, with the old file as it was, when the new
// contents cannot be written; SIN_CONFIRMAR when the new file is in place but
// the disc did not confirm its folder.
Sustitucion sustituir(const Destino& destino, int viejo, const std::vector<std::uint8_t>& datos, std::string& error)
{
    struct stat ocupado {};
    if (lstat(nombreTemporal(destino.ruta).c_str(), &ocupado) == 0) return Sustitucion::NO_CONVIENE;
    FicheroNuevo nuevo(destino.ruta);
    if (!nuevo.crear()) return Sustitucion::NO_CONVIENE;
    const int fd = nuevo.descriptor();
    struct stat info {};
    if (fstat(fd, &info) != 0) return Sustitucion::NO_CONVIENE;
    if ((info.st_uid != destino.info.st_uid || info.st_gid != destino.info.st_gid) &&
        fchown(fd, destino.info.st_uid, destino.info.st_gid) != 0)
        return Sustitucion::NO_CONVIENE;
    if (!copiarAtributos(viejo, fd)) return Sustitucion::NO_CONVIENE;
    // The mode after the owner, which clears the set-id bits, and after the
    // access list, whose mask the mode's group bits are when it has one.
    if (!ponerContenido(fd, datos) || fchmod(fd, destino.info.st_mode & 07777) != 0) {
        error = "no se puede escribir el fichero (" + causa(errno) + ")";
        return Sustitucion::FALLIDA;
    }
    if (!nuevo.colocar(true)) {
        error = "no se puede reemplazar el fichero (" + causa(errno) + ")";
        return Sustitucion::FALLIDA;
    }
    if (!sincronizarCarpeta(carpetaDe(destino.ruta))) {
        error = "el disco no ha confirmado que la partida quede guardada (" + causa(errno) + ")";
        return Sustitucion::SIN_CONFIRMAR;
    }
    return Sustitucion::HECHA;
}

// Overwrites the open file fd, keeping its old bytes aside and putting them back if the write
// fails; danado tells when even that failed.
bool sobrescribir(int fd, const struct stat& info, const std::vector<std::uint8_t>& datos, std::string& error,
                  bool& danado)
{
    if (std::uintmax_t(info.st_size) > MAX_BYTES_RESPALDO) {
        error = "el fichero es demasiado grande para sobrescribirlo sin riesgo de perderlo";
        return false;
    }
    std::vector<std::uint8_t> viejos(std::size_t(info.st_size));
    if (!leerContenidoAnterior(fd, viejos)) {
        error = "no se puede leer el fichero para guardar una copia (" + causa(errno) + ")";
        return false;
    }
    if (ponerContenido(fd, datos)) return true;
    error = "no se puede escribir el fichero (" + causa(errno) + ")";
    if (!ponerContenido(fd, viejos)) {
        error += " y no se ha podido devolverle su contenido anterior";
        danado = true;
    }
    return false;
}

bool escribirEnExistente(const Destino& destino, const std::vector<std::uint8_t>& datos, std::string& error,
                         bool& danado)
{
    if (S_ISDIR(destino.info.st_mode)) {
        error = "no se puede crear el fichero (" + causa(EISDIR) + ")";
        return false;
    }
    if (!S_ISREG(destino.info.st_mode)) {
        error = "no es un fichero normal";
        return false;
    }
    // Opened as the person: a file they may not write is refused here, as a
    // plain open for writing would refuse it, and left as it was.
    const int fd = open(destino.ruta.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES && !(destino.info.st_mode & 0222))
            error = "el fichero es de solo lectura";
        else
            error = "no se puede escribir en el fichero (" + causa(errno) + ")";
        return false;
    }
    struct stat info {};
    bool bien = false;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_dev != destino.info.st_dev ||
        info.st_ino != destino.info.st_ino) {
        error = "el fichero ha cambiado mientras se guardaba";
    } else {
        // A new file renamed over the old one would leave its other names
        // with the old match: with more than one name it is overwritten in place.
        const Sustitucion s = info.st_nlink == 1 ? sustituir({destino.ruta, true, info}, fd, datos, error)
                                                 : Sustitucion::NO_CONVIENE;
        if (s == Sustitucion::SIN_CONFIRMAR) danado = true;
        bien = s == Sustitucion::HECHA || (s == Sustitucion::NO_CONVIENE && sobrescribir(fd, info, datos, error, danado));
    }
    close(fd);
    return bien;
}

}  // namespace

bool escribirFicheroSeguro(const std::string& ruta, const std::vector<std::uint8_t>& datos, std::string& error,
                          bool* anteriorDanado)
{
    bool danado = false;
    Destino destino;
    bool bien = resolver(ruta, destino, error);
    if (bien) {
        quitarResto(destino.ruta);
        bien = destino.existe ? escribirEnExistente(destino, datos, error, danado)
                              : crearFichero(destino.ruta, datos, error, danado);
    }
    if (anteriorDanado) *anteriorDanado = danado;
    return bien;
}

void ponerSincronizarCarpeta(SincronizarCarpeta sincronizar) { sincronizador = sincronizar; }
