// Loading the picture sets: where each file is looked for, that a failure
// names every place looked at and frees what was loaded, and that views draw
// without pictures when loading failed. What each place is said to hold is
// ficheros/'s (tests/ficheros/test_lugares_imagenes.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "ficheros/Imagen.h"
#include "games/Utjuegoconecta4.h"
#include "tests/comun/Ficheros.h"
#include "tests/platform/simulada/LienzoGrabador.h"
#include "views/ImagenesJuegos.h"
#include "views/Utinterfazgrafc4.h"
#include "views/Utinterfazgrafot.h"

namespace fs = std::filesystem;

namespace {

// The pictures the cases below put in the way or leave out.
const std::string HUECO_C4 = FICHAS_CONECTA4[IMAGEN_N];  // drawn at (0, 0) of an empty board, 50 pixels
const std::string FICHA_B_C4 = FICHAS_CONECTA4[IMAGEN_B];
const std::string CASILLA_OTELO = FICHAS_OTELO[IMAGEN_N];  // 41 pixels

// A fresh temporary folder whose "trabajo" is the current directory while it lives.
class CarpetaDePrueba {
public:
    CarpetaDePrueba() : anterior(fs::current_path()) { fs::current_path(carpeta("trabajo")); }
    ~CarpetaDePrueba() { fs::current_path(anterior); }

    // A folder below the root, created.
    fs::path carpeta(const std::string& nombre) const
    {
        fs::create_directories(raiz / nombre);
        return raiz / nombre;
    }

    // Copies the pictures the build drew into destino, but for excepto.
    static void copiarImagenes(const fs::path& destino, const std::string& excepto = "")
    {
        for (const FichasJuego& fichas : CATALOGO_FICHAS)
            for (const char* f : fichas)
                if (f != excepto)
                    fs::copy_file(fs::path(TABLEXO_BIN_DIR) / f, destino / f, fs::copy_options::overwrite_existing);
    }

private:
    fs::path anterior;
    CarpetaTemporal raiz;  // removed after the current directory has left it
};

// The (single) picture drawn at (x, y) by a Connect 4 view of the empty board.
std::string dibujadaEn(int x, int y)
{
    LienzoGrabador lienzo;
    tJuegoConecta4 juego(COLUMNAS_CONECTA4, FILAS_CONECTA4, JUGADOR1);
    tInterfazGrafC4(&lienzo).dibujar(&juego);
    for (const LlamadaLienzo& l : lienzo.llamadas(LlamadaLienzo::IMAGEN))
        if (l.x == x && l.y == y)
            return l.texto + " " + std::to_string(l.ancho);
    return "";
}

class CargaImagenes : public ::testing::Test {
protected:
    void TearDown() override { liberarImagenesJuegos(); }

    CarpetaDePrueba carpetas;
    std::string error;
};

TEST_F(CargaImagenes, LoadsEveryPictureFromTheProgramsFolder)
{
    ASSERT_TRUE(cargarImagenesJuegos(TABLEXO_BIN_DIR, error)) << error;
    EXPECT_EQ(dibujadaEn(0, 0), HUECO_C4 + " 50");
    ASSERT_NE(imagenesDe(FICHAS_OTELO).imagen(IMAGEN_PASAR), nullptr);
    EXPECT_EQ(imagenesDe(FICHAS_OTELO).imagen(IMAGEN_PASAR)->ancho(), 41);
}

TEST_F(CargaImagenes, TheCurrentDirectoryComesFirst)
{
    // A 41-pixel picture under the name of the 50-pixel one tells which was taken.
    fs::copy_file(fs::path(TABLEXO_BIN_DIR) / CASILLA_OTELO, HUECO_C4);
    ASSERT_TRUE(cargarImagenesJuegos(TABLEXO_BIN_DIR, error)) << error;
    EXPECT_EQ(dibujadaEn(0, 0), HUECO_C4 + " 41");
}

TEST_F(CargaImagenes, FindsTheInstalledDataFolderBesideBin)
{
    const fs::path bin = carpetas.carpeta("prefijo/bin");
    CarpetaDePrueba::copiarImagenes(carpetas.carpeta("prefijo/share/tablexo"));
    ASSERT_TRUE(cargarImagenesJuegos(bin.string(), error)) << error;
    EXPECT_EQ(dibujadaEn(150, 250), HUECO_C4 + " 50");
}

TEST_F(CargaImagenes, MissingPictureIsNamedWithEveryPlaceSearched)
{
    const fs::path bin = carpetas.carpeta("prefijo/bin");
    const std::string falta = FICHAS_3RAYA[IMAGEN_B];
    CarpetaDePrueba::copiarImagenes(bin, falta);
    EXPECT_FALSE(cargarImagenesJuegos(bin.string(), error));

    EXPECT_NE(error.find("\"" + falta + "\""), std::string::npos) << error;
    for (const fs::path& lugar : {fs::current_path(), bin, bin.parent_path() / "share" / "tablexo"})
        EXPECT_NE(error.find((lugar / falta).string() + " (no existe)"), std::string::npos)
            << lugar << " not in:\n" << error;
    // The pictures loaded before the failure are freed: drawing shows none.
    EXPECT_EQ(dibujadaEn(0, 0), "");
}

// Whatever stands under a picture's name in the current directory, the sound
// copy beside the program is taken instead, at once.
TEST_F(CargaImagenes, StrangeFilesArePassedOverForASoundCopy)
{
    const std::function<void()> colocar[] = {
        [] { ASSERT_EQ(mkfifo(HUECO_C4.c_str(), 0600), 0); },
        [] { fs::create_directory(HUECO_C4); },
        [] { fs::create_symlink(HUECO_C4, HUECO_C4); },
        [] {
            // An 8-bit picture claiming 260 palette colours.
            std::string b;
            std::ifstream f(fs::path(TABLEXO_BIN_DIR) / HUECO_C4, std::ios::binary);
            b.assign(std::istreambuf_iterator<char>(f), {});
            b[28] = 8;
            b[46] = 4;
            b[47] = 1;
            std::ofstream(HUECO_C4, std::ios::binary) << b;
        },
    };
    alarm(10);  // a load that blocks ends the test instead of hanging it
    for (std::size_t i = 0; i < std::size(colocar); ++i) {
        colocar[i]();
        ASSERT_TRUE(cargarImagenesJuegos(TABLEXO_BIN_DIR, error)) << i << ": " << error;
        EXPECT_EQ(dibujadaEn(0, 0), HUECO_C4 + " 50") << i;
        liberarImagenesJuegos();
        fs::remove(HUECO_C4);
    }
    alarm(0);
}

// On a dense screen each picture also takes its drawing at the screen's
// factor, from the folder the picture itself came from; where that is
// missing or not of the right size, the picture loads all the same, without it.
TEST_F(CargaImagenes, AtALargerFactorEachPictureTakesItsLargerDrawingFromBesideIt)
{
    const fs::path bin = carpetas.carpeta("prefijo/bin");
    for (const FichasJuego& fichas : CATALOGO_FICHAS)
        for (const char* f : fichas)
            for (unsigned n = 1; n <= ESCALA_MAXIMA; ++n)
                fs::copy_file(fs::path(TABLEXO_BIN_DIR) / ficheroAEscala(f, n), bin / ficheroAEscala(f, n));
    const std::string sinGrande = FICHA_B_C4, deOtroTamano = FICHAS_3RAYA[IMAGEN_N];
    fs::remove(bin / ficheroAEscala(sinGrande, 2));
    fs::copy_file(bin / deOtroTamano, bin / ficheroAEscala(deOtroTamano, 2), fs::copy_options::overwrite_existing);
    // The hole in the current folder, which has no larger drawing beside it.
    fs::copy_file(bin / HUECO_C4, HUECO_C4);

    ASSERT_TRUE(cargarImagenesJuegos(bin.string(), error, 2)) << error;
    for (const FichasJuego& fichas : CATALOGO_FICHAS)
        for (std::size_t i = 0; i < fichas.cuantas; ++i) {
            const Imagen* imagen = imagenesDe(fichas).imagen(i);
            ASSERT_NE(imagen, nullptr) << fichas[i];
            EXPECT_EQ(imagen->ancho(), int(fichas.lado)) << fichas[i];
            const PixelesRGB* grande = imagen->ampliada(2);
            if (fichas[i] == sinGrande || fichas[i] == deOtroTamano || fichas[i] == HUECO_C4) {
                EXPECT_EQ(grande, nullptr) << fichas[i];
            } else {
                ASSERT_NE(grande, nullptr) << fichas[i];
                EXPECT_EQ(grande->ancho, 2 * int(fichas.lado)) << fichas[i];
                EXPECT_EQ(grande->alto, 2 * int(fichas.lado)) << fichas[i];
            }
            EXPECT_EQ(imagen->ampliada(3), nullptr) << "only the screen's factor is loaded";
        }

    ASSERT_TRUE(cargarImagenesJuegos(bin.string(), error, 3)) << error;
    const Imagen* pasar = imagenesDe(FICHAS_OTELO).imagen(IMAGEN_PASAR);
    ASSERT_NE(pasar->ampliada(3), nullptr);
    EXPECT_EQ(pasar->ampliada(3)->ancho, 3 * 41);
    ASSERT_TRUE(cargarImagenesJuegos(bin.string(), error)) << error;
    EXPECT_EQ(imagenesDe(FICHAS_OTELO).imagen(IMAGEN_PASAR)->ampliada(2), nullptr);
}

TEST_F(CargaImagenes, WithoutPicturesViewsStillDrawTheirText)
{
    LienzoGrabador lienzo;
    tJuegoConecta4 juego(COLUMNAS_CONECTA4, FILAS_CONECTA4, JUGADOR1);
    tInterfazGrafC4(&lienzo).dibujar(&juego);  // before any loading
    EXPECT_TRUE(lienzo.llamadas(LlamadaLienzo::IMAGEN).empty());
    EXPECT_EQ(lienzo.llamadas(LlamadaLienzo::TEXTO).size(), 1u);
}

}  // namespace
