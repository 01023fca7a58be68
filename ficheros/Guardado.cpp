#include "ficheros/Guardado.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ficheros/Atributos.h"
#include "ficheros/Causas.h"
#include "ficheros/Enlaces.h"
#include "ficheros/FicheroNuevo.h"
#include "ficheros/Rutas.h"

namespace {

// The permissions asked for a file where there was none, as any program asks:
// the umask or the folder's default access list take from them.
constexpr mode_t PERMISOS_NUEVO = 0666;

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
// the cut leaves shorter new contents followed by the old ones' tail; a format
// that states its own length lets the reader refuse such a file.
bool ponerContenido(int fd, const std::vector<std::uint8_t>& datos)
{
    return escribirTodo(fd, datos.data(), datos.size(), 0) && ftruncate(fd, off_t(datos.size())) == 0 &&
           fsync(fd) == 0;
}

// The reason of a save that the disc did not confirm, in the caller's words.
std::string sinConfirmar(const ComoGuardar& como)
{
    return como.sinConfirmar + " (" + causa(errno) + ")";
}

bool crearFichero(const std::string& ruta, const std::vector<std::uint8_t>& datos, const ComoGuardar& como,
                  std::string& error, bool& danado)
{
    FicheroNuevo nuevo(ruta, como.marca);
    if (!nuevo.crear(PERMISOS_NUEVO)) {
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
    if (!sincronizarCarpeta(carpetaDe(ruta), como.sincronizarCarpeta)) {
        error = sinConfirmar(como);
        danado = true;
        return false;
    }
    return true;
}

enum class Sustitucion { HECHA, FALLIDA, NO_CONVIENE, SIN_CONFIRMAR };

// Replaces the file at destino, open as viejo, by a new one with the same
// mode, owner, group and extended attributes (its access list among them),
// which it has before it holds any of the new contents.
// NO_CONVIENE, with nothing changed, when the folder takes no new file, the
// temporary name is taken by something not the program's, or the owner, an
// attribute or the mode cannot be kept; FALLIDA, with the old file as it was,
// when the new contents cannot be written; SIN_CONFIRMAR when the new file is
// in place but the disc did not confirm its folder.
Sustitucion sustituir(const Destino& destino, int viejo, const std::vector<std::uint8_t>& datos,
                      const ComoGuardar& como, std::string& error)
{
    struct stat ocupado {};
    if (lstat(nombreTemporal(destino.ruta, como.marca).c_str(), &ocupado) == 0) return Sustitucion::NO_CONVIENE;
    // Until it has the old file's owner, group and access list, the new file
    // is open to its owner alone, and to no more than the old file's owner:
    // where it has a name meanwhile, nobody else may open it.
    FicheroNuevo nuevo(destino.ruta, como.marca);
    if (!nuevo.crear(destino.info.st_mode & S_IRWXU)) return Sustitucion::NO_CONVIENE;
    const int fd = nuevo.descriptor();
    struct stat info {};
    if (fstat(fd, &info) != 0) return Sustitucion::NO_CONVIENE;
    if ((info.st_uid != destino.info.st_uid || info.st_gid != destino.info.st_gid) &&
        fchown(fd, destino.info.st_uid, destino.info.st_gid) != 0)
        return Sustitucion::NO_CONVIENE;
    if (!copiarAtributos(viejo, fd)) return Sustitucion::NO_CONVIENE;
    // The mode after the owner, which clears the set-id bits, and after the
    // access list, whose mask the mode's group bits are when it has one; and
    // before the contents, so that the sync puts it on the disc with them.
    if (fchmod(fd, destino.info.st_mode & 07777) != 0) return Sustitucion::NO_CONVIENE;
    if (!ponerContenido(fd, datos)) {
        error = "no se puede escribir el fichero (" + causa(errno) + ")";
        return Sustitucion::FALLIDA;
    }
    if (!nuevo.colocar(true)) {
        error = "no se puede reemplazar el fichero (" + causa(errno) + ")";
        return Sustitucion::FALLIDA;
    }
    if (!sincronizarCarpeta(carpetaDe(destino.ruta), como.sincronizarCarpeta)) {
        error = sinConfirmar(como);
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

bool escribirEnExistente(const Destino& destino, const std::vector<std::uint8_t>& datos, const ComoGuardar& como,
                         std::string& error, bool& danado)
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
        // with the old contents: with more than one name it is overwritten in place.
        const Sustitucion s = info.st_nlink == 1 ? sustituir({destino.ruta, true, info}, fd, datos, como, error)
                                                 : Sustitucion::NO_CONVIENE;
        if (s == Sustitucion::SIN_CONFIRMAR) danado = true;
        bien = s == Sustitucion::HECHA || (s == Sustitucion::NO_CONVIENE && sobrescribir(fd, info, datos, error, danado));
    }
    close(fd);
    return bien;
}

}  // namespace

bool escribirFicheroSeguro(const std::string& ruta, const std::vector<std::uint8_t>& datos, const ComoGuardar& como,
                          std::string& error, bool* anteriorDanado)
{
    bool danado = false;
    Destino destino;
    bool bien = seguirEnlaces(ruta, destino, error);
    if (bien) {
        quitarResto(destino.ruta, como.marca);
        bien = destino.existe ? escribirEnExistente(destino, datos, como, error, danado)
                              : crearFichero(destino.ruta, datos, como, error, danado);
    }
    if (anteriorDanado) *anteriorDanado = danado;
    return bien;
}
