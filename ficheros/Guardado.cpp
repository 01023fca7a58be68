#include "ficheros/Guardado.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "ficheros/Causas.h"

namespace {

// How many links in a row are followed before the name counts as a loop (as the system does).
constexpr int MAX_ENLACES_SEGUIDOS = 40;
// The largest file that is overwritten in place, its old bytes kept in memory meanwhile.
constexpr std::size_t MAX_BYTES_RESPALDO = std::size_t(64) << 20;

// The folder that holds ruta ("." for a bare name).
std::string carpetaDe(const std::string& ruta)
{
    const std::string::size_type barra = ruta.find_last_of('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : ruta.substr(0, barra);
}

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
bool ponerContenido(int fd, const std::vector<std::uint8_t>& datos)
{
    return escribirTodo(fd, datos.data(), datos.size(), 0) && ftruncate(fd, off_t(datos.size())) == 0 &&
           fsync(fd) == 0;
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

// A new file in a folder that gets a name only once it is complete: an
// unnamed file where the system offers one, else a hidden one of a fixed,
// short name that the destructor removes if it was not put in place.
class FicheroNuevo {
public:
    explicit FicheroNuevo(std::string carpeta) : carpeta(std::move(carpeta)) {}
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
        std::string nombre = carpeta + "/.tablexo-XXXXXX";
        fd = mkstemp(nombre.data());
        if (fd < 0) return false;
        temporal = nombre;
        const mode_t mascara = umask(0);
        umask(mascara);
        return fchmod(fd, 0666 & ~mascara) == 0;
    }

    int descriptor() const { return fd; }

    // Puts the file at ruta: beside nothing (false with EEXIST if a file has
    // appeared there), or over the file there when reemplazar.
    bool colocar(const std::string& ruta, bool reemplazar)
    {
        if (!temporal.empty()) return colocarNombrado(ruta);
        if (!reemplazar) return enlazar(ruta);
        // No call puts an unnamed file over another: it gets a short hidden
        // name for the instant before the rename.
        for (int intento = 0; intento < 100; ++intento) {
            std::string nombre = carpeta + "/.tablexo-" + sufijoAleatorio();
            if (enlazar(nombre)) {
                temporal = nombre;
                return colocarNombrado(ruta);
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

private:
    bool enlazar(const std::string& ruta)
    {
        const std::string propio = "/proc/self/fd/" + std::to_string(fd);
        if (linkat(AT_FDCWD, propio.c_str(), AT_FDCWD, ruta.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        const int codigo = errno;
        // Without /proc, the same through the descriptor (allowed to fewer users).
        if (codigo == ENOENT && access("/proc/self/fd", F_OK) != 0)
            return linkat(fd, "", AT_FDCWD, ruta.c_str(), AT_EMPTY_PATH) == 0;
        errno = codigo;
        return false;
    }

    bool colocarNombrado(const std::string& ruta)
    {
        if (rename(temporal.c_str(), ruta.c_str()) != 0) return false;
        temporal.clear();
        return true;
    }

    static std::string sufijoAleatorio()
    {
        static const char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        static std::mt19937 azar{std::random_device{}()};
        std::string s(6, 'x');
        for (char& c : s) c = letras[azar() % (sizeof letras - 1)];
        return s;
    }

    std::string carpeta;
    int fd = -1;
    std::string temporal;  // the hidden name while it has one
};

bool crearFichero(const std::string& ruta, const std::vector<std::uint8_t>& datos, std::string& error)
{
    FicheroNuevo nuevo(carpetaDe(ruta));
    if (!nuevo.crear()) {
        error = "no se puede crear el fichero (" + causa(errno) + ")";
        return false;
    }
    if (!ponerContenido(nuevo.descriptor(), datos)) {
        error = "no se puede escribir el fichero (" + causa(errno) + ")";
        return false;
    }
    if (!nuevo.colocar(ruta, false)) {
        error = "no se puede crear el fichero (" + causa(errno) + ")";
        return false;
    }
    return true;
}

enum class Sustitucion { HECHA, FALLIDA, NO_CONVIENE };

// Replaces the file at destino by a new one with the same mode, owner and
// group. NO_CONVIENE, with nothing changed, when the folder takes no new file
// or the owner cannot be kept; FALLIDA, with the old file as it was, when the
// new contents cannot be written.
Sustitucion sustituir(const Destino& destino, const std::vector<std::uint8_t>& datos, std::string& error)
{
    FicheroNuevo nuevo(carpetaDe(destino.ruta));
    if (!nuevo.crear()) return Sustitucion::NO_CONVIENE;
    const int fd = nuevo.descriptor();
    struct stat info {};
    if (fstat(fd, &info) != 0) return Sustitucion::NO_CONVIENE;
    if ((info.st_uid != destino.info.st_uid || info.st_gid != destino.info.st_gid) &&
        fchown(fd, destino.info.st_uid, destino.info.st_gid) != 0)
        return Sustitucion::NO_CONVIENE;
    // The mode after the owner: changing the owner clears the set-id bits.
    if (!ponerContenido(fd, datos) || fchmod(fd, destino.info.st_mode & 07777) != 0) {
        error = "no se puede escribir el fichero (" + causa(errno) + ")";
        return Sustitucion::FALLIDA;
    }
    if (!nuevo.colocar(destino.ruta, true)) {
        error = "no se puede reemplazar el fichero (" + causa(errno) + ")";
        return Sustitucion::FALLIDA;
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
        const Sustitucion s = info.st_nlink == 1 ? sustituir({destino.ruta, true, info}, datos, error)
                                                 : Sustitucion::NO_CONVIENE;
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
    if (bien)
        bien = destino.existe ? escribirEnExistente(destino, datos, error, danado)
                              : crearFichero(destino.ruta, datos, error);
    if (anteriorDanado) *anteriorDanado = danado;
    return bien;
}
