// Saving a whole file without harming what the name held: kinds of names,
// owners, access lists and attributes, a full disc, and a folder the disc does
// not confirm, each seen in the folder afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "ficheros/Causas.h"
#include "ficheros/FicheroNuevo.h"
#include "ficheros/Guardado.h"
#include "tests/comun/Ficheros.h"
#include "tests/ficheros/LlamadasVigiladas.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The folders that saves have synced since the last clear, and the error each
// sync is to fail with (0: none, the folder is synced).
std::vector<std::string> carpetasSincronizadas;
int fallarAlSincronizar = 0;

int sincronizarYAnotar(int carpeta)
{
    std::string ruta(4096, '\0');
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(carpeta)).c_str(), ruta.data(), ruta.size());
    carpetasSincronizadas.push_back(n > 0 ? ruta.substr(0, std::size_t(n)) : "?");
    if (fallarAlSincronizar) {
        errno = fallarAlSincronizar;
        return -1;
    }
    return fsync(carpeta);
}

// The caller's words, which are none of the library's own.
const std::string SIN_CONFIRMAR = "el disco no ha confirmado que quede guardado";

class Guardado : public ::testing::Test {
protected:
    void TearDown() override { fallarAlSincronizar = 0; }

    // Saves datos to p: empty when it was saved, else why not. danado then
    // tells whether the file under the name may have changed all the same,
    // and carpetasSincronizadas holds the folders the save synced.
    std::string guardarEn(const fs::path& p, const Bytes& datos)
    {
        ComoGuardar como;
        como.marca = "prueba";
        como.sinConfirmar = SIN_CONFIRMAR;
        como.sincronizarCarpeta = sincronizarYAnotar;
        carpetasSincronizadas.clear();
        std::string error;
        danado = true;
        alarm(2);  // a save that waits on a pipe ends the test here
        const bool bien = escribirFicheroSeguro(p.string(), datos, como, error, &danado);
        alarm(0);
        EXPECT_EQ(bien, error.empty()) << error;
        return error;
    }
    std::string guardarEn(const fs::path& p) { return guardarEn(p, nuevo); }

    // Every entry of carpeta, one a line: its name, kind, and for a regular
    // file its mode, whether it holds the old or the new contents, and its links.
    std::string estado(const fs::path& carpeta) const
    {
        std::vector<std::string> lineas;
        for (const fs::directory_entry& e : fs::directory_iterator(carpeta)) {
            struct stat info {};
            lstat(e.path().c_str(), &info);
            std::string l = e.path().filename().string();
            if (l.size() > 40) l = std::to_string(l.size()) + " bytes";
            if (S_ISLNK(info.st_mode)) {
                l += " enlace a " + fs::read_symlink(e.path()).string();
            } else if (S_ISFIFO(info.st_mode)) {
                l += " tubería";
            } else if (S_ISREG(info.st_mode)) {
                const Bytes b = leerBytes(e.path());
                char modo[8];
                std::snprintf(modo, sizeof modo, "%03o", unsigned(info.st_mode & 07777));
                l += std::string(" fichero ") + modo + (b == viejo ? " viejo" : b == nuevo ? " nuevo" : " otro");
                if (info.st_nlink > 1) l += " enlaces " + std::to_string(info.st_nlink);
            } else if (S_ISDIR(info.st_mode)) {
                l += " carpeta";
            } else {
                l += " otra cosa";
            }
            lineas.push_back(l);
        }
        std::sort(lineas.begin(), lineas.end());
        std::string r;
        for (const std::string& l : lineas) r += l + "\n";
        return r;
    }

    void escribirViejo(const fs::path& p, fs::perms modo) const
    {
        escribirBytes(p, viejo);
        fs::permissions(p, modo);
    }

    const Bytes viejo = {2, 1, 0, 1, 0, 0, 0, 0};
    const Bytes nuevo = {2, 1, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bool danado = false;
    CarpetaTemporal dir;
};

TEST_F(Guardado, ANewFileAndAReplacedOneAreWholeAndTheirFolderSynced)
{
    escribirViejo(dir / "viejo.jt2", fs::perms(0640));
    for (const char* nombre : {"nuevo.jt2", "viejo.jt2"}) {
        EXPECT_EQ(guardarEn(dir / nombre), "") << nombre;
        EXPECT_FALSE(danado) << nombre;
        EXPECT_EQ(carpetasSincronizadas, std::vector<std::string>{fs::canonical(dir.camino()).string()}) << nombre;
    }
    EXPECT_EQ(estado(dir.camino()), "nuevo.jt2 fichero 644 nuevo\nviejo.jt2 fichero 640 nuevo\n")
        << "no temporary file is left behind";
}

// What cannot be saved to is told, and left as it was.
TEST_F(Guardado, AFailedSaveSaysWhyAndLeavesTheNameAsItWas)
{
    fs::create_directory(dir / "ocupado.jt2");
    ASSERT_EQ(mkfifo((dir / "tuberia.jt2").c_str(), 0600), 0);
    fs::create_symlink("bucle.jt2", dir / "bucle.jt2");
    struct Caso {
        fs::path fichero;
        const char* error;
    };
    const Caso casos[] = {
        {dir / "no-hay" / "p.jt2", "la carpeta o el fichero no existe"},
        {dir / "ocupado.jt2", "hay una carpeta con ese nombre"},
        {dir / "tuberia.jt2", "no es un fichero normal"},
        {dir / "bucle.jt2", "hay enlaces simbólicos en bucle"},
        {dir / (std::string(252, 'p') + ".jt2"), "el nombre es demasiado largo"},
    };
    for (const Caso& c : casos) {
        const std::string error = guardarEn(c.fichero);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.fichero << ": " << error;
        EXPECT_FALSE(danado) << c.fichero;
    }
    EXPECT_FALSE(fs::exists(dir / "no-hay"));
    EXPECT_TRUE(fs::is_empty(dir / "ocupado.jt2"));
    EXPECT_EQ(estado(dir.camino()), "bucle.jt2 enlace a bucle.jt2\nocupado.jt2 carpeta\ntuberia.jt2 tubería\n")
        << "no temporary file is left behind";
}

// A save is done only once the disc has confirmed the folder that holds the
// new name; when it does not, the caller hears it in its own words, and that
// the name may already hold the new file.
TEST_F(Guardado, ASaveTheDiscDoesNotConfirmIsNotDone)
{
    escribirBytes(dir / "viejo.jt2", viejo);
    fallarAlSincronizar = EIO;
    for (const char* nombre : {"nuevo.jt2", "viejo.jt2"}) {
        EXPECT_EQ(guardarEn(dir / nombre), SIN_CONFIRMAR + " (" + causa(EIO) + ")") << nombre;
        EXPECT_TRUE(danado) << nombre;
        EXPECT_EQ(carpetasSincronizadas, std::vector<std::string>{fs::canonical(dir.camino()).string()}) << nombre;
    }
}

// Nobody who may not open the old file may open the new one, at any moment
// of the save: where the system offers no unnamed files, the new file has a
// hidden name while it is written, which anyone who may read the folder can
// open and keep open. A file where there was none is no more open meanwhile
// than the umask lets any new file be.
TEST_F(Guardado, TheNewFileIsNeverMoreOpenThanTheOneItReplaces)
{
    const struct {
        const char* nombre;
        unsigned viejo;  // the mode of the file there, or 0 for none
        mode_t mascara;  // the umask
        unsigned permitido;
    } casos[] = {
        {"a.jt2", 0600, 022, 0600}, {"b.jt2", 0640, 022, 0640}, {"c.jt2", 0604, 022, 0604},
        {"d.jt2", 0660, 0, 0660},   {"e.jt2", 0, 022, 0644},    {"f.jt2", 0, 077, 0600},
    };
    const bool negados = ficherosSinNombreNegados();
    const mode_t mascara = umask(022);
    for (const bool sinNombre : {false, true}) {
        negarFicherosSinNombre(sinNombre);
        const fs::path carpeta = dir / (sinNombre ? "sin-ficheros-sin-nombre" : "con-ficheros-sin-nombre");
        fs::create_directory(carpeta);
        const std::string prefijo = fs::canonical(carpeta).string() + "/";
        for (const auto& c : casos) {
            const std::string caso = std::string(c.nombre) + (sinNombre ? ", sin ficheros sin nombre" : "");
            if (c.viejo) escribirViejo(carpeta / c.nombre, fs::perms(c.viejo));
            umask(c.mascara);
            escriturasVistas();
            EXPECT_EQ(guardarEn(carpeta / c.nombre), "") << caso;
            umask(022);
            int vistas = 0;
            for (const EscrituraVista& e : escriturasVistas()) {
                if (e.ruta.compare(0, prefijo.size(), prefijo) != 0) continue;
                ++vistas;
                EXPECT_EQ(e.modo & ~c.permitido, 0u) << caso << ": " << e.ruta << " was written with mode 0"
                                                     << std::oct << e.modo;
            }
            EXPECT_GT(vistas, 0) << caso << ": no write was seen";
            struct stat info {};
            EXPECT_EQ(stat((carpeta / c.nombre).c_str(), &info), 0) << caso;
            EXPECT_EQ(info.st_mode & 07777, c.permitido) << caso;
        }
    }
    umask(mascara);
    negarFicherosSinNombre(negados);
}

// A file that another program makes under a new name while a match is being
// saved there stays as it was, and the save says why it was not done,
// whatever the file system offers to put the new file in place: up to the
// last call that could put the new file there, which is then refused.
TEST_F(Guardado, AFileMadeUnderTheNameMeanwhileIsNotOverwritten)
{
    const struct {
        const char* caso;
        bool sinNombre;   // no unnamed files: the new one has a hidden name
        bool sinPisar;    // and no rename that refuses to replace
        bool sinEnlaces;  // and no links (FAT)
    } casos[] = {
        {"con ficheros sin nombre", false, false, false},
        {"sin ficheros sin nombre", true, false, false},
        {"sin ficheros sin nombre ni renombrar sin pisar", true, true, false},
        {"sin ficheros sin nombre, renombrar sin pisar ni enlaces", true, true, true},
    };
    const bool negados = ficherosSinNombreNegados();
    for (const auto& c : casos) {
        negarFicherosSinNombre(c.sinNombre);
        negarRenombrarSinPisar(c.sinPisar);
        negarEnlaces(c.sinEnlaces);
        const fs::path carpeta = dir / c.caso;
        fs::create_directory(carpeta);
        const fs::path p = carpeta / "a.jt2";
        alColocar(p.string(), [&] { escribirViejo(p, fs::perms(0600)); });
        EXPECT_EQ(guardarEn(p), "no se puede crear el fichero (" + causa(EEXIST) + ")") << c.caso;
        EXPECT_FALSE(danado) << c.caso;
        EXPECT_EQ(estado(carpeta), "a.jt2 fichero 600 viejo\n") << c.caso << ": no temporary file is left behind";
    }
    alColocar("", nullptr);
    negarEnlaces(false);
    negarRenombrarSinPisar(false);
    negarFicherosSinNombre(negados);
}

// Where nothing but a plain rename puts a file in place (FAT), the name is
// first taken by an empty file of the save's own: a save that fails after
// that takes it away, and one killed before the rename leaves it and the new
// file under the hidden name, which the next save of the name clears up.
class GuardadoSinEnlaces : public Guardado {
protected:
    void SetUp() override
    {
        negados = ficherosSinNombreNegados();
        negarFicherosSinNombre(true);
        negarRenombrarSinPisar(true);
        negarEnlaces(true);
    }
    void TearDown() override
    {
        alColocar("", nullptr);
        negarEnlaces(false);
        negarRenombrarSinPisar(false);
        negarFicherosSinNombre(negados);
        Guardado::TearDown();
    }

    bool negados = false;
};

TEST_F(GuardadoSinEnlaces, ANewFileIsPutInPlaceWithNothingElseLeft)
{
    EXPECT_EQ(guardarEn(dir / "a.jt2"), "");
    EXPECT_FALSE(danado);
    EXPECT_EQ(estado(dir.camino()), "a.jt2 fichero 644 nuevo\n");
}

TEST_F(GuardadoSinEnlaces, ASaveThatFailsAfterTakingTheNameGivesItBack)
{
    const fs::path p = dir / "a.jt2";
    const fs::path oculto = nombreTemporal(p.string(), "prueba");
    // Once the name is taken, the new file goes from under its hidden name
    // just before the rename.
    alColocar(p.string(), [&] { alColocar(p.string(), [&] { fs::remove(oculto); }); });
    EXPECT_EQ(guardarEn(p), "no se puede crear el fichero (" + causa(ENOENT) + ")");
    EXPECT_FALSE(danado);
    EXPECT_EQ(estado(dir.camino()), "") << "the empty file that took the name is gone";
}

TEST_F(GuardadoSinEnlaces, WhatASaveKilledBeforeItsRenameLeftIsClearedByTheNext)
{
    const fs::path p = dir / "a.jt2";
    escribirBytes(p, {});
    escribirBytes(nombreTemporal(p.string(), "prueba"), viejo);
    EXPECT_EQ(guardarEn(p), "");
    EXPECT_EQ(estado(dir.camino()), "a.jt2 fichero 644 nuevo\n");
}

// A save killed after giving the new file its name and before taking its
// hidden name away leaves one file under both. The next save takes the hidden
// name away and then replaces the file, as it does any file of one name,
// rather than writing into it in place as it does a file of two.
TEST_F(Guardado, AFileLeftUnderItsNameAndItsHiddenOneIsReplacedWithOneName)
{
    const fs::path p = dir / "a.jt2";
    escribirViejo(p, fs::perms(0640));
    ASSERT_EQ(link(p.c_str(), nombreTemporal(p.string(), "prueba").c_str()), 0);
    struct stat antes {};
    ASSERT_EQ(stat(p.c_str(), &antes), 0);
    std::ifstream abierto(p, std::ios::binary);  // the old file, held open

    EXPECT_EQ(guardarEn(p), "");
    EXPECT_EQ(estado(dir.camino()), "a.jt2 fichero 640 nuevo\n");
    struct stat despues {};
    ASSERT_EQ(stat(p.c_str(), &despues), 0);
    EXPECT_NE(despues.st_ino, antes.st_ino) << "replaced, not written in place";
    const Bytes leidos((std::istreambuf_iterator<char>(abierto)), std::istreambuf_iterator<char>());
    EXPECT_EQ(leidos, viejo) << "the old file's bytes are as they were";
}

// Saving as an ordinary user, whose permissions count as root's do not. Run by
// the CTest test guardar_como_persona (como_persona.sh), which gives a folder
// in TABLEXO_CARPETA_PERSONA and, when it starts as root, also a file of
// another owner (ajeno/a.jt2), a file with an attribute only root may set
// (seguridad/a.jt2), a tiny disc of its own (lleno/) and links of other
// owners in shared folders (compartida/, cerrada/, abierta/, to files in mio/) there.
class GuardadoComoPersona : public Guardado {
protected:
    void SetUp() override
    {
        const char* carpeta = std::getenv("TABLEXO_CARPETA_PERSONA");
        if (!carpeta) GTEST_SKIP() << "run as an ordinary user by the test guardar_como_persona";
        if (geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
        base = carpeta;
        umask(022);
    }

    fs::path base;
};

TEST_F(GuardadoComoPersona, EachKindOfNameIsSavedOrRefusedAsThePersonExpects)
{
    using P = fs::perms;
    const std::string largo251 = std::string(247, 'n') + ".jt2";
    const std::string largo255 = std::string(251, 'm') + ".jt2";
    struct Caso {
        const char* carpeta;
        std::function<void(const fs::path&)> preparar;
        std::string nombre;  // saved to, inside the case's folder
        const char* error;   // why the save failed; null when it succeeds
        std::string despues;  // estado() of the folder afterwards
        bool sincroniza;      // a new file got the name: the folder is synced before success
    };
    const Caso casos[] = {
        {"solo-lectura", [&](const fs::path& c) { escribirViejo(c / "a.jt2", P(0444)); }, "a.jt2",
         "el fichero es de solo lectura", "a.jt2 fichero 444 viejo\n", false},
        {"carpeta-solo-lectura", [](const fs::path& c) { fs::permissions(c, P(0555)); }, "a.jt2",
         "no se puede crear el fichero (no hay permiso)", "", false},
        {"fichero-en-carpeta-solo-lectura",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0644));
             fs::permissions(c, P(0555));
         },
         "a.jt2", nullptr, "a.jt2 fichero 644 nuevo\n", false},  // written in place
        {"enlace",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0600));
             fs::create_symlink("a.jt2", c / "enlace.jt2");
         },
         "enlace.jt2", nullptr, "a.jt2 fichero 600 nuevo\nenlace.jt2 enlace a a.jt2\n", true},
        {"enlace-colgante", [](const fs::path& c) { fs::create_symlink("a.jt2", c / "enlace.jt2"); }, "enlace.jt2",
         nullptr, "a.jt2 fichero 644 nuevo\nenlace.jt2 enlace a a.jt2\n", true},
        {"bucle",
         [](const fs::path& c) {
             fs::create_symlink("b.jt2", c / "a.jt2");
             fs::create_symlink("a.jt2", c / "b.jt2");
         },
         "a.jt2", "no se puede usar ese nombre (hay enlaces simbólicos en bucle o demasiados enlaces seguidos)",
         "a.jt2 enlace a b.jt2\nb.jt2 enlace a a.jt2\n", false},
        {"tuberia", [](const fs::path& c) { ASSERT_EQ(mkfifo((c / "a.jt2").c_str(), 0644), 0); }, "a.jt2",
         "no es un fichero normal", "a.jt2 tubería\n", false},
        {"enlace-duro",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0640));
             fs::create_hard_link(c / "a.jt2", c / "b.jt2");
         },
         "a.jt2", nullptr, "a.jt2 fichero 640 nuevo enlaces 2\nb.jt2 fichero 640 nuevo enlaces 2\n", false},
        {"modo", [&](const fs::path& c) { escribirViejo(c / "a.jt2", P(0604)); }, "a.jt2", nullptr,
         "a.jt2 fichero 604 nuevo\n", true},
        {"nombre-de-251", [&](const fs::path& c) { escribirViejo(c / largo251, P(0644)); }, largo251, nullptr,
         "251 bytes fichero 644 nuevo\n", true},
        {"nombre-de-255", [](const fs::path&) {}, largo255, nullptr, "255 bytes fichero 644 nuevo\n", true},
        // What a save killed between naming its new file and putting it in
        // place leaves: the next save of that name takes it away.
        {"resto-de-un-guardado",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0644));
             escribirViejo(c / ".a.jt2.prueba", P(0644));
         },
         "a.jt2", nullptr, "a.jt2 fichero 644 nuevo\n", true},
        {"resto-sin-el-fichero", [&](const fs::path& c) { escribirViejo(c / ".a.jt2.prueba", P(0644)); }, "a.jt2",
         nullptr, "a.jt2 fichero 644 nuevo\n", true},
        // Anything else under that name is not the program's: it stays, and
        // the file is written in place.
        {"no-es-un-resto",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0644));
             fs::create_symlink("mio", c / ".a.jt2.prueba");
         },
         "a.jt2", nullptr, ".a.jt2.prueba enlace a mio\na.jt2 fichero 644 nuevo\n", false},
        {"resto-con-otro-nombre",
         [&](const fs::path& c) {
             escribirViejo(c / "a.jt2", P(0644));
             escribirViejo(c / "copia", P(0644));
             fs::create_hard_link(c / "copia", c / ".a.jt2.prueba");
         },
         "a.jt2", nullptr,
         ".a.jt2.prueba fichero 644 viejo enlaces 2\na.jt2 fichero 644 nuevo\ncopia fichero 644 viejo enlaces 2\n",
         false},
    };
    for (const Caso& c : casos) {
        const fs::path carpeta = base / c.carpeta;
        fs::create_directory(carpeta);
        c.preparar(carpeta);
        const fs::path destino = carpeta / c.nombre;
        EXPECT_EQ(guardarEn(destino), c.error ? c.error : "") << c.carpeta;
        EXPECT_FALSE(danado) << c.carpeta;
        EXPECT_EQ(estado(carpeta), c.despues) << c.carpeta;
        EXPECT_EQ(carpetasSincronizadas,
                  c.sincroniza ? std::vector<std::string>{fs::canonical(carpeta).string()} : std::vector<std::string>{})
            << c.carpeta;
        fs::permissions(carpeta, P(0755));
    }
}

// In a folder that everyone may write and where only owners may remove
// entries (sticky, as /tmp), a link is followed only when it is the person's
// own or the folder owner's: one that another user planted there is refused,
// leading to a file or to nothing, and nothing is written. Elsewhere, and in
// a sticky folder that only its owner may write, links are followed whoever
// owns them.
TEST_F(GuardadoComoPersona, LinksPlantedByOthersInASharedFolderAreNotFollowed)
{
    const fs::path compartida = base / "compartida", mio = base / "mio";
    if (!fs::exists(compartida)) GTEST_SKIP() << "needs the links of other owners that root sets up";
    struct stat info {};
    ASSERT_EQ(lstat((compartida / "ajeno.jt2").c_str(), &info), 0);
    ASSERT_NE(info.st_uid, geteuid());
    fs::create_symlink(mio / "propio.jt2", compartida / "propio.jt2");
    const std::string negado = "el nombre lleva a un enlace simbólico de otro usuario en una carpeta en la que "
                               "todos pueden escribir, y no se sigue para no escribir donde ese usuario quiera";
    const struct {
        fs::path nombre;
        std::string error;
    } casos[] = {
        {compartida / "ajeno.jt2", negado},          // to mio/a.jt2
        {compartida / "colgante.jt2", negado},       // to mio/nuevo.jt2, which is not there
        {compartida / "del-dueno.jt2", ""},          // root's, the folder's owner: to mio/b.jt2
        {compartida / "propio.jt2", ""},             // the person's own: to mio/propio.jt2
        {base / "cerrada" / "ajeno.jt2", ""},        // sticky but not open to all: to mio/c.jt2
        {base / "abierta" / "ajeno.jt2", ""},        // open to all but not sticky: to mio/d.jt2
    };
    for (const auto& c : casos) {
        EXPECT_EQ(guardarEn(c.nombre), c.error) << c.nombre;
        EXPECT_FALSE(danado) << c.nombre;
    }
    EXPECT_EQ(estado(mio), "a.jt2 fichero 644 viejo\nb.jt2 fichero 644 nuevo\nc.jt2 fichero 644 nuevo\n"
                           "d.jt2 fichero 644 nuevo\npropio.jt2 fichero 644 nuevo\n");
    std::vector<std::string> enCompartida;
    for (const fs::directory_entry& e : fs::directory_iterator(compartida))
        enCompartida.push_back(e.path().filename().string());
    std::sort(enCompartida.begin(), enCompartida.end());
    EXPECT_EQ(enCompartida, (std::vector<std::string>{"ajeno.jt2", "colgante.jt2", "del-dueno.jt2", "propio.jt2"}));
}

// A file of another owner that the person may write: written in place, so
// that it stays the other owner's.
TEST_F(GuardadoComoPersona, AnotherOwnersFileKeepsItsOwner)
{
    const fs::path ajeno = base / "ajeno" / "a.jt2";
    if (!fs::exists(ajeno)) GTEST_SKIP() << "needs the file of another owner that root sets up";
    struct stat antes {};
    ASSERT_EQ(stat(ajeno.c_str(), &antes), 0);
    ASSERT_NE(antes.st_uid, geteuid());
    EXPECT_EQ(guardarEn(ajeno), "");
    struct stat despues {};
    ASSERT_EQ(stat(ajeno.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_uid, antes.st_uid);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(estado(ajeno.parent_path()), "a.jt2 fichero 666 nuevo\n");
}

// A POSIX access list as the system keeps it in system.posix_acl_access or
// system.posix_acl_default: version 2, then (tag, permissions, id) per entry.
struct EntradaAcl {
    std::uint16_t etiqueta;  // 0x01 owner, 0x02 a user, 0x04 group, 0x10 mask, 0x20 others
    std::uint16_t permisos;  // 4 read, 2 write, 1 run
    std::uint32_t id;        // the user's, for a user; ~0 otherwise
};

std::string listaDeAcceso(const std::vector<EntradaAcl>& entradas)
{
    std::string r;
    const auto poner = [&r](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) r += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    poner(2, 4);
    for (const EntradaAcl& e : entradas) {
        poner(e.etiqueta, 2);
        poner(e.permisos, 2);
        poner(e.id, 4);
    }
    return r;
}

// The value of the attribute nombre of the file at p, or "(ninguno)".
std::string atributo(const fs::path& p, const char* nombre)
{
    std::string v(4096, '\0');
    const ssize_t n = lgetxattr(p.c_str(), nombre, v.data(), v.size());
    return n < 0 ? "(ninguno)" : v.substr(0, std::size_t(n));
}

constexpr std::uint32_t SIN_ID = 0xFFFFFFFF;
constexpr std::uint32_t DAEMON = 1;

// A file with an access list and attributes of its own keeps them all, and
// its group keeps its rights (the mode's group bits are the list's mask); a
// file saved into a folder whose access list new files inherit gets nothing
// from it. Where an attribute cannot be copied, the file is written in place.
TEST_F(GuardadoComoPersona, AccessListsAndAttributesStayAsTheyWere)
{
    const fs::path carpeta = base / "atributos";
    fs::create_directory(carpeta);
    const fs::path a = carpeta / "a.jt2";
    escribirViejo(a, fs::perms(0640));
    // user::rw- user:daemon:rw- group::r-- mask::rw- other::---
    const std::string lista = listaDeAcceso({{0x01, 6, SIN_ID}, {0x02, 6, DAEMON}, {0x04, 4, SIN_ID},
                                             {0x10, 6, SIN_ID}, {0x20, 0, SIN_ID}});
    if (setxattr(a.c_str(), "user.prueba-nota", "hola", 4, 0) != 0 ||
        setxattr(a.c_str(), "system.posix_acl_access", lista.data(), lista.size(), 0) != 0)
        GTEST_SKIP() << "the file system here keeps no attributes or access lists (" << causa(errno) << ")";
    struct stat antes {};
    ASSERT_EQ(stat(a.c_str(), &antes), 0);
    ASSERT_EQ(antes.st_mode & 07777, 0660u);  // the group bits show the mask

    EXPECT_EQ(guardarEn(a), "");
    EXPECT_EQ(estado(carpeta), "a.jt2 fichero 660 nuevo\n");
    EXPECT_EQ(atributo(a, "system.posix_acl_access"), lista);
    EXPECT_EQ(atributo(a, "user.prueba-nota"), "hola");
    EXPECT_EQ(carpetasSincronizadas, std::vector<std::string>{fs::canonical(carpeta).string()});

    // A folder that gives new files daemon's rights, holding a file without them.
    const fs::path heredada = base / "heredada";
    fs::create_directory(heredada);
    const fs::path b = heredada / "b.jt2";
    escribirViejo(b, fs::perms(0644));
    const std::string deLaCarpeta = listaDeAcceso({{0x01, 7, SIN_ID}, {0x02, 6, DAEMON}, {0x04, 5, SIN_ID},
                                                   {0x10, 7, SIN_ID}, {0x20, 5, SIN_ID}});
    ASSERT_EQ(setxattr(heredada.c_str(), "system.posix_acl_default", deLaCarpeta.data(), deLaCarpeta.size(), 0), 0);
    EXPECT_EQ(guardarEn(b), "");
    EXPECT_EQ(estado(heredada), "b.jt2 fichero 644 nuevo\n");
    EXPECT_EQ(atributo(b, "system.posix_acl_access"), "(ninguno)");
}

// An attribute that the person can read but not set (security.*, which root
// gave the file): the file is written in place and keeps it.
TEST_F(GuardadoComoPersona, AnAttributeThatCannotBeCopiedKeepsTheFileInPlace)
{
    const fs::path a = base / "seguridad" / "a.jt2";
    if (!fs::exists(a)) GTEST_SKIP() << "needs the file with an attribute of root's that root sets up";
    struct stat antes {};
    ASSERT_EQ(stat(a.c_str(), &antes), 0);
    ASSERT_EQ(atributo(a, "security.tablexo"), "de-root");
    EXPECT_EQ(guardarEn(a), "");
    struct stat despues {};
    ASSERT_EQ(stat(a.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(atributo(a, "security.tablexo"), "de-root");
    EXPECT_EQ(estado(a.parent_path()), "a.jt2 fichero 644 nuevo\n");
}

// A full disc: the save is refused and the old match is whole.
TEST_F(GuardadoComoPersona, AFullDiscLeavesTheOldFileWhole)
{
    const fs::path lleno = base / "lleno";
    if (!fs::exists(lleno)) GTEST_SKIP() << "needs the tiny disc that root mounts";
    escribirViejo(lleno / "a.jt2", fs::perms(0644));
    {
        // Everything else on the disc, up to the last byte.
        std::ofstream relleno(lleno / "relleno", std::ios::binary);
        const std::string bloque(512, 'r');
        while (relleno.write(bloque.data(), std::streamsize(bloque.size())).flush()) {
        }
    }
    for (const char* nombre : {"a.jt2", "b.jt2"}) {
        EXPECT_EQ(guardarEn(lleno / nombre), "no se puede escribir el fichero (no queda espacio en el disco)");
        EXPECT_FALSE(danado) << nombre;
    }
    EXPECT_EQ(estado(lleno), "a.jt2 fichero 644 viejo\nrelleno fichero 644 otro\n");
}

}  // namespace
