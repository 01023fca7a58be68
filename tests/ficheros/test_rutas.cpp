// Names as a person types them in a file dialog.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ficheros/Rutas.h"
#include "tests/comun/Ficheros.h"

namespace {

TEST(NombresTecleados, AreReadAgainstTheFolderShownOrTheHomeFolder)
{
    const std::string casa = std::getenv("HOME") ? std::getenv("HOME") : "/";
    struct Caso {
        const char* tecleado;
        std::string ruta;
    };
    const Caso casos[] = {
        {"partida", "/srv/juegos/partida"},
        {"sub/partida.jt2", "/srv/juegos/sub/partida.jt2"},
        {"../otra/./partida", "/srv/otra/partida"},
        {"../../../../partida", "/partida"},
        {"/tmp//a/partida", "/tmp/a/partida"},
        {"~/partida", casa == "/" ? "/partida" : casa + "/partida"},
        {"~", casa},
        {"~ana/partida", "/srv/juegos/~ana/partida"},  // another person's home is not guessed
    };
    for (const Caso& c : casos) EXPECT_EQ(resolverNombre(c.tecleado, "/srv/juegos"), c.ruta) << c.tecleado;
}

TEST(CarpetaDe, IsThePathUpToItsLastSlashAndTheNameWhatFollowsIt)
{
    const struct {
        const char* ruta;
        const char* carpeta;
        const char* nombre;
    } casos[] = {
        {"/srv/juegos/partida.jt2", "/srv/juegos", "partida.jt2"},
        {"/partida.jt2", "/", "partida.jt2"},
        {"sub/partida.jt2", "sub", "partida.jt2"},
        {"partida.jt2", ".", "partida.jt2"},
        {"/srv/juegos/", "/srv/juegos", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(carpetaDe(c.ruta), c.carpeta) << c.ruta;
        EXPECT_EQ(nombreSinCarpeta(c.ruta), c.nombre) << c.ruta;
    }
}

// A folder asked for in a dialog is there afterwards, or the reason why not
// is the system's; a folder that was there already is no failure.
TEST(Carpetas, AFolderIsMadeOrFoundOrTheReasonIsGiven)
{
    namespace fs = std::filesystem;
    const CarpetaTemporal carpeta;
    const fs::path& d = carpeta.camino();
    fs::create_directory(d / "ya");
    escribirBytes(d / "fichero", {1});
    fs::create_symlink("ya", d / "enlace-a-carpeta");
    fs::create_symlink("fichero", d / "enlace-a-fichero");
    struct Caso {
        const char* nombre;
        int error;
        bool carpetaDespues;
    };
    const Caso casos[] = {
        {"nueva", 0, true},
        {"ya", 0, true},
        {"enlace-a-carpeta", 0, true},
        {"fichero", EEXIST, false},
        {"enlace-a-fichero", EEXIST, false},
        {"falta/nueva", ENOENT, false},
        {"fichero/nueva", ENOTDIR, false},
    };
    for (const Caso& c : casos) {
        const std::string ruta = (d / c.nombre).string();
        EXPECT_EQ(crearCarpeta(ruta), c.error) << c.nombre;
        EXPECT_EQ(esCarpeta(ruta), c.carpetaDespues) << c.nombre;
    }
    EXPECT_TRUE(esFicheroNormal((d / "enlace-a-fichero").string()));
    EXPECT_FALSE(esFicheroNormal((d / "ya").string()));
    EXPECT_FALSE(esFicheroNormal((d / "no-esta").string()));
}

// A dialog opened from a folder that has been removed meanwhile opens at home.
TEST(Carpetas, AWorkingFolderThatIsGoneGivesTheHomeFolder)
{
    namespace fs = std::filesystem;
    const fs::path antes = fs::current_path();
    {
        const CarpetaTemporal carpeta;
        fs::current_path(carpeta.camino());
        EXPECT_EQ(carpetaActual(), fs::canonical(carpeta.camino()).string());
    }
    EXPECT_EQ(carpetaActual(), carpetaPersonal());
    fs::current_path(antes);
}

TEST(NombresTecleados, ADialogOpensInTheNearestFolderThatExists)
{
    namespace fs = std::filesystem;
    const CarpetaTemporal carpeta;
    const fs::path& raiz = carpeta.camino();
    fs::create_directories(raiz / "hay");
    EXPECT_EQ(carpetaExistente((raiz / "hay").string()), (raiz / "hay").string());
    EXPECT_EQ(carpetaExistente((raiz / "hay/no/tampoco").string()), (raiz / "hay").string());
    EXPECT_EQ(carpetaExistente("/no-existe-en-ninguna-parte"), "/");
}

TEST(NombresTecleados, TheDefaultExtensionGoesOnlyOnANameWithoutOne)
{
    struct Caso {
        const char* nombre;
        const char* extension;
        const char* resultado;
    };
    const Caso casos[] = {
        {"/p/partida", "jt2", "/p/partida.jt2"},
        {"/p/partida.jt2", "jt2", "/p/partida.jt2"},
        {"/p/partida.JT2", "jt2", "/p/partida.JT2"},
        {"/p/copia.de.partida", "jt2", "/p/copia.de.partida"},
        {"/p.d/partida", "jt2", "/p.d/partida.jt2"},  // a dot in a folder's name is not an extension
        {"partida", "jt2", "partida.jt2"},
        {"/p/partida", "", "/p/partida"},
        {"", "jt2", ""},
        {"/p/", "jt2", "/p/"},  // a folder gets nothing
    };
    for (const Caso& c : casos) EXPECT_EQ(conExtension(c.nombre, c.extension), c.resultado) << c.nombre;
}

// A name chosen to be opened is the file under it when there is one; the
// default extension serves only a name that names nothing.
TEST(NombresTecleados, ANameToOpenKeepsTheFileThatExistsUnderIt)
{
    namespace fs = std::filesystem;
    const CarpetaTemporal carpeta;
    const fs::path& d = carpeta.camino();
    escribirBytes(d / "sin-extension", {1});
    escribirBytes(d / "solo-con.jt2", {1});
    escribirBytes(d / "ambas", {1});
    escribirBytes(d / "ambas.jt2", {1});
    fs::create_directory(d / "carpeta");
    fs::create_symlink("no-esta", d / "colgante");
    struct Caso {
        const char* elegido;
        const char* abre;
    };
    const Caso casos[] = {
        {"sin-extension", "sin-extension"},
        {"solo-con", "solo-con.jt2"},
        {"ambas", "ambas"},
        {"ambas.jt2", "ambas.jt2"},
        {"no-existe", "no-existe.jt2"},
        {"no-existe.bak", "no-existe.bak"},
        {"carpeta", "carpeta"},    // opening it says that it is a folder
        {"colgante", "colgante"},  // and that this leads nowhere
    };
    for (const Caso& c : casos)
        EXPECT_EQ(nombreParaAbrir((d / c.elegido).string(), "jt2"), (d / c.abre).string()) << c.elegido;
    EXPECT_EQ(nombreParaAbrir((d / "sin-extension").string(), ""), (d / "sin-extension").string());
}

}  // namespace
