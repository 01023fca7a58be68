#include "ficheros/Lectura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ficheros/Causas.h"

namespace {

// What a file's kind and size allow: only a regular file of at most maximo bytes is read.
ResultadoLectura admitir(const struct stat& info, std::size_t maximo)
{
    if (S_ISDIR(info.st_mode)) return ResultadoLectura::ES_CARPETA;
    if (!S_ISREG(info.st_mode)) return ResultadoLectura::NO_ES_NORMAL;
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maximo) return ResultadoLectura::DEMASIADO_GRANDE;
    return ResultadoLectura::LEIDO;
}

LecturaFichero leerHastaElFinal(int fd, std::size_t maximo, std::vector<std::uint8_t>& datos)
{
    std::vector<std::uint8_t> leidos;
    std::uint8_t bloque[16384];
    for (;;) {
        const ssize_t n = read(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {ResultadoLectura::NO_SE_LEE, errno};
        if (n == 0) break;
        // The file may grow while it is read: the bound holds all the same.
        if (leidos.size() + static_cast<std::size_t>(n) > maximo) return {ResultadoLectura::DEMASIADO_GRANDE, 0};
        leidos.insert(leidos.end(), bloque, bloque + n);
    }
    datos.swap(leidos);
    return {};
}

}  // namespace

LecturaFichero leerFicheroNormal(const std::string& ruta, std::size_t maximo, std::vector<std::uint8_t>& datos)
{
    // Looked at before it is opened: opening a pipe waits for a writer, and
    // opening a device can act on it.
    struct stat info {};
    if (stat(ruta.c_str(), &info) != 0) return {ResultadoLectura::NO_SE_ABRE, errno};
    if (const ResultadoLectura r = admitir(info, maximo); r != ResultadoLectura::LEIDO) return {r, 0};

    // The name may have changed hands meanwhile: O_NONBLOCK keeps the open of
    // a pipe swapped in from waiting, and what was opened is looked at again.
    const int fd = open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {ResultadoLectura::NO_SE_ABRE, errno};
    LecturaFichero lectura;
    if (fstat(fd, &info) != 0)
        lectura = {ResultadoLectura::NO_SE_ABRE, errno};
    else if (const ResultadoLectura r = admitir(info, maximo); r != ResultadoLectura::LEIDO)
        lectura = {r, 0};
    else
        lectura = leerHastaElFinal(fd, maximo, datos);
    close(fd);
    return lectura;
}

bool leerFichero(const std::string& ruta, std::size_t maximo, const std::string& que, std::vector<std::uint8_t>& datos,
                 std::string& error)
{
    const LecturaFichero lectura = leerFicheroNormal(ruta, maximo, datos);
    switch (lectura.resultado) {
    case ResultadoLectura::LEIDO: return true;
    case ResultadoLectura::NO_SE_ABRE: error = "no se puede abrir el fichero (" + causa(lectura.codigo) + ")"; break;
    case ResultadoLectura::ES_CARPETA: error = "es una carpeta, no un fichero"; break;
    case ResultadoLectura::NO_ES_NORMAL: error = "no es un fichero normal"; break;
    case ResultadoLectura::DEMASIADO_GRANDE: error = "el fichero es demasiado grande para ser " + que; break;
    case ResultadoLectura::NO_SE_LEE: error = "no se puede leer el fichero (" + causa(lectura.codigo) + ")"; break;
    }
    return false;
}
