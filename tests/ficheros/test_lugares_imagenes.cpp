// Where the pictures are looked for, and what a person is told about each
// place when a picture is found in none.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ficheros/ImagenBMP.h"
#include "ficheros/LugaresImagenes.h"
#include "ficheros/TextoMostrable.h"
#include "tests/comun/Ficheros.h"

namespace fs = std::filesystem;

namespace {

TEST(LugaresDeImagenes, TheCurrentFolderThenTheProgramsThenItsDataFolder)
{
    EXPECT_EQ(lugaresDeImagenes("/opt/t/bin"), (std::vector<std::string>{"", "/opt/t/bin", "/opt/t/bin/../share/tablexo"}));
    EXPECT_EQ(lugaresDeImagenes(""), std::vector<std::string>{""});
    EXPECT_EQ(rutaEn("", "a.bmp"), "a.bmp");
    EXPECT_EQ(rutaEn("/opt/t/bin", "a.bmp"), "/opt/t/bin/a.bmp");
}

// Each place is named by its absolute, tidy path, with what stands there
// instead of a picture; nothing there loads, and nothing blocks.
TEST(MensajeImagenNoCargada, SaysWhatEachPlaceHolds)
{
    const CarpetaTemporal raiz;
    const fs::path trabajo = raiz / "trabajo", bin = raiz / "prefijo/bin", datos = raiz / "prefijo/share/tablexo";
    for (const fs::path& c : {trabajo, bin, datos}) fs::create_directories(c);
    const fs::path anterior = fs::current_path();
    fs::current_path(trabajo);
    const std::vector<std::string> lugares = lugaresDeImagenes(bin.string());

    const std::string f = "fichaB.bmp";
    const struct {
        const char* motivo;
        std::function<void(const fs::path&)> colocar;
    } casos[] = {
        {"(no existe)", [](const fs::path&) {}},
        {"(no es un fichero normal)", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"(no es un fichero normal)", [](const fs::path& p) { fs::create_directory(p); }},
        {"(es un enlace simbólico en bucle)", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
        {"(no es un BMP válido)", [](const fs::path& p) { std::ofstream(p) << "Esto no es una imagen.\n"; }},
    };
    alarm(10);  // a look that blocks ends the test instead of hanging it
    for (const auto& c : casos) {
        // The same kind of thing in all three places, so that each is named as itself.
        for (const fs::path& lugar : {trabajo, bin, datos}) c.colocar(lugar / f);
        const std::string m = mensajeImagenNoCargada(f, lugares);
        EXPECT_EQ(m.rfind("No se ha podido cargar la imagen \"" + f + "\". Se ha buscado en:", 0), 0u) << m;
        for (const fs::path& lugar : {trabajo, bin, datos})
            EXPECT_NE(m.find("\n  " + nombreMostrable((lugar / f).string()) + " " + c.motivo), std::string::npos) << m;
        for (const std::string& lugar : lugares) EXPECT_EQ(cargarImagen(rutaEn(lugar, f)), nullptr) << c.motivo;
        for (const fs::path& lugar : {trabajo, bin, datos}) fs::remove(lugar / f);
    }
    alarm(0);
    fs::current_path(anterior);
}

// The places are the person's folders, whatever their names hold: each is
// named on a line of its own, its controls escaped.
TEST(MensajeImagenNoCargada, NamesEachPlaceOnItsLineWhateverItsNameHolds)
{
    const CarpetaTemporal raiz;
    const fs::path rara = raiz / "una\nlínea\x1b[31m";
    fs::create_directories(rara);
    const std::string m = mensajeImagenNoCargada("fichaA.bmp", {rara.string()});
    EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 1) << m;
    EXPECT_EQ(m.find('\x1b'), std::string::npos) << m;
    EXPECT_NE(m.find("una\\nl"), std::string::npos) << m;
}

}  // namespace
