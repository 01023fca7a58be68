#ifndef FICHEROS_LECTURA_H
#define FICHEROS_LECTURA_H

// Reading a whole small file that anyone may have put in the program's way.
// Only a regular file is read: a pipe, a device or a socket under the name is
// refused at once, never opened in a way that could block or act on it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ResultadoLectura {
    LEIDO,
    NO_SE_ABRE,        // codigo holds the reason (errno)
    ES_CARPETA,
    NO_ES_NORMAL,      // a pipe, a device, a socket...
    DEMASIADO_GRANDE,  // more bytes than the maximum asked for
    NO_SE_LEE,         // codigo holds the reason (errno)
};

struct LecturaFichero {
    ResultadoLectura resultado = ResultadoLectura::LEIDO;
    int codigo = 0;
};

// Reads the whole regular file at ruta into datos when it holds at most
// maximo bytes; datos is left untouched on any failure.
LecturaFichero leerFicheroNormal(const std::string& ruta, std::size_t maximo, std::vector<std::uint8_t>& datos);

// Reads the whole file at ruta into datos, when it holds at most maximo bytes.
// On failure returns false and error says why, in Spanish: it cannot be
// opened or read, it is not a regular file, or it is too large to be que
// (what the caller expects the file to be, such as "una partida guardada").
bool leerFichero(const std::string& ruta, std::size_t maximo, const std::string& que, std::vector<std::uint8_t>& datos,
                 std::string& error);

#endif
