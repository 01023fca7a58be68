// Reading a file that anyone may have put in the program's way, and the
// Spanish reasons of the system's errors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ficheros/Causas.h"
#include "ficheros/Lectura.h"
#include "tests/comun/Ficheros.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The size limit passed to every read; the "grande" file below is one byte over it.
constexpr std::size_t MAXIMO = 64;
// Passed as what the file is meant to be; it is the phrase that ends the too-large message ("…
// para ser una prueba").
const std::string QUE = "una prueba";

// Every kind of name that is not a small regular file is refused with its
// reason, at once (a pipe without a writer never blocks), and the buffer is
// left as it was.
TEST(LeerFichero, RefusesWhatIsNotASmallRegularFileSayingWhy)
{
    const CarpetaTemporal carpeta;
    fs::create_directory(carpeta / "carpeta");
    // A named pipe with no writer, so any read that opened it before checking its type would block
    // the test.
    ASSERT_EQ(mkfifo((carpeta / "tuberia").c_str(), 0600), 0);
    {
        // The 65 bytes (MAXIMO + 1) make the smallest file that must be refused as too large.
        std::vector<std::uint8_t> grande(MAXIMO + 1, 7);
        escribirBytes(carpeta / "grande", grande);
    }
    struct Caso {
        const char* nombre;
        const char* error;
    };
    // A name inside a folder that does not exist gets the same reason as a missing file.
    const Caso casos[] = {
        {"no-existe", "no se puede abrir el fichero (la carpeta o el fichero no existe)"},
        {"carpeta", "es una carpeta, no un fichero"},
        {"tuberia", "no es un fichero normal"},
        {"grande", "el fichero es demasiado grande para ser una prueba"},
        {"no-existe/dentro", "no se puede abrir el fichero (la carpeta o el fichero no existe)"},
    };
    for (const Caso& c : casos) {
        // The buffer starts non-empty, so that leaving it untouched on refusal can be told apart
        // from clearing it.
        Bytes datos = {1, 2, 3};
        std::string error;
        EXPECT_FALSE(leerFichero((carpeta / c.nombre).string(), MAXIMO, QUE, datos, error)) << c.nombre;
        EXPECT_EQ(error, c.error) << c.nombre;
        EXPECT_EQ(datos, (Bytes{1, 2, 3})) << c.nombre;
    }
}

TEST(LeerFichero, ReadsARegularFileWholeAndAnEmptyOne)
{
    const CarpetaTemporal carpeta;
    // Zero bytes in the middle and at the end check that the read stops at the file's end, not at
    // a zero.
    const Bytes partida = {1, 2, 0, 1, 0, 0, 0, 0};
    escribirBytes(carpeta / "partida.jt2", partida);
    escribirBytes(carpeta / "vacio", {});
    // A link to a regular file is followed and read as the file itself.
    fs::create_symlink(carpeta / "partida.jt2", carpeta / "enlace");
    for (const char* nombre : {"partida.jt2", "enlace"}) {
        Bytes datos;
        std::string error;
        EXPECT_TRUE(leerFichero((carpeta / nombre).string(), MAXIMO, QUE, datos, error)) << error;
        EXPECT_EQ(datos, partida) << nombre;
    }
    // A one-byte buffer has to come back empty, so the read replaces what was there rather than
    // adding to it.
    Bytes datos = {9};
    std::string error;
    EXPECT_TRUE(leerFichero((carpeta / "vacio").string(), MAXIMO, QUE, datos, error));
    EXPECT_TRUE(datos.empty());
}

TEST(Causa, EverySystemErrorIsASpanishPhraseWithoutANumber)
{
    const int codigos[] = {ENOENT, ENOTDIR, EISDIR, EACCES, EPERM,  EROFS,  ENOSPC,    EDQUOT, ENAMETOOLONG,
                           EIO,    ELOOP,   EMLINK, EFBIG,  EOVERFLOW, ETXTBSY, EBUSY, EEXIST, EINVAL,
                           EMFILE, ENFILE,  ENXIO,  ENODEV, EAGAIN, EXDEV,  ENOMEM,    EOPNOTSUPP, ESTALE,
                           ETIMEDOUT, ENOTCONN, EINTR};
    // The phrase for an unknown code, taken from -1, is the reference for every other code.
    const std::string general = causa(-1);
    // ECHILD is absent from the list below, so it falls back to the general phrase like -1, 0 and
    // 9999.
    for (const int c : {-1, 0, 9999, int(ECHILD)}) EXPECT_EQ(causa(c), general) << c;
    EXPECT_EQ(general.find_first_of("0123456789"), std::string::npos) << general;
    for (const int c : codigos) {
        const std::string texto = causa(c);
        // Each listed code only has to differ from the general phrase; two codes may still share
        // one.
        EXPECT_NE(texto, general) << c;
        EXPECT_EQ(texto.find_first_of("0123456789"), std::string::npos) << texto;
    }
}

}  // namespace
