// The pictures the build draws, read back as the program reads them: their
// sizes, a few pixels that say what each one shows, at every size they are
// drawn at, and the same pixels as FLTK's own reader gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ficheros/ImagenBMP.h"
#include "tests/ficheros/pixeles_fltk.h"
#include "views/CatalogoFichas.h"

namespace {

std::string enBin(const std::string& fichero)
{
    return std::string(TABLEXO_BIN_DIR) + "/" + fichero;
}

TEST(Fichas, EachLoadsAtTheSizeOfItsCellTimesItsFactor)
{
    for (unsigned n = 1; n <= ESCALA_MAXIMA; ++n)
        for (const FichasJuego& fichas : CATALOGO_FICHAS)
            for (const char* f : fichas) {
                const std::string fichero = ficheroAEscala(f, n);
                const auto imagen = cargarImagen(enBin(fichero));
                ASSERT_NE(imagen, nullptr) << fichero;
                EXPECT_EQ(imagen->ancho(), int(n * fichas.lado)) << fichero;
                EXPECT_EQ(imagen->alto(), int(n * fichas.lado)) << fichero;
                EXPECT_EQ(imagen->nombre(), enBin(fichero));
            }
}

// The program's reader and FLTK's agree on every picture the build draws.
TEST(Fichas, TheProgramsReaderSeesWhatFltksSees)
{
    for (unsigned n = 1; n <= ESCALA_MAXIMA; ++n)
        for (const FichasJuego& fichas : CATALOGO_FICHAS)
            for (const char* c : fichas) {
                const std::string f = ficheroAEscala(c, n);
                PixelesRGB propio;
                ASSERT_TRUE(cargarPixelesBMP(enBin(f), propio)) << f;
                EXPECT_EQ(propio.rgb, pixelesFltk(enBin(f))) << f;
            }
}

struct Rgb {
    int r, g, b;
};

// The factor of the pictures pixel() reads.
unsigned escala = 1;

// Pixel (x, y) of the cell, counted from the top left, of a picture as the
// program reads it: of its drawing at the present factor, in the middle of
// the block of pixels that stands for that pixel of the cell (left of and
// above the middle where it has none).
Rgb pixel(const char* ficheroCelda, int xCelda, int yCelda)
{
    const std::string fichero = ficheroAEscala(ficheroCelda, escala);
    const int x = xCelda * int(escala) + (int(escala) - 1) / 2, y = yCelda * int(escala) + (int(escala) - 1) / 2;
    PixelesRGB imagen;
    EXPECT_TRUE(cargarPixelesBMP(enBin(fichero), imagen)) << fichero;
    const std::size_t i = (std::size_t(y) * std::size_t(imagen.ancho) + std::size_t(x)) * 3;
    if (i + 3 > imagen.rgb.size()) return {-1, -1, -1};
    return {imagen.rgb[i], imagen.rgb[i + 1], imagen.rgb[i + 2]};
}

bool rojo(Rgb c) { return c.r > 170 && c.g < 90 && c.b < 90; }
bool amarillo(Rgb c) { return c.r > 200 && c.g > 160 && c.b < 110; }
bool azul(Rgb c) { return c.b > c.r + 80 && c.b > c.g + 40; }
bool claro(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool oscuro(Rgb c) { return c.r < 100 && c.g < 100 && c.b < 100; }
bool crema(Rgb c) { return c.r > 200 && c.g > 180 && c.b > 130; }
bool verde(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 20; }

TEST(Fichas, ShowWhatTheyStandForAtEverySize)
{
    for (escala = 1; escala <= ESCALA_MAXIMA; ++escala) {
        SCOPED_TRACE("factor " + std::to_string(escala));
        // Connect 4: red and yellow pieces in a blue board; the empty hole shows light.
        const FichasJuego& c4 = FICHAS_CONECTA4;
        EXPECT_TRUE(rojo(pixel(c4[IMAGEN_A], 25, 30)));
        EXPECT_TRUE(amarillo(pixel(c4[IMAGEN_B], 25, 30)));
        EXPECT_TRUE(claro(pixel(c4[IMAGEN_N], 28, 30)));
        for (const char* f : c4)
            EXPECT_TRUE(azul(pixel(f, 1, 1))) << f;

        // Tic-tac-toe: the cross passes through the centre, the ring leaves it light.
        const FichasJuego& tr = FICHAS_3RAYA;
        EXPECT_TRUE(rojo(pixel(tr[IMAGEN_A], 75, 75)));
        EXPECT_TRUE(claro(pixel(tr[IMAGEN_B], 75, 75)));
        EXPECT_TRUE(azul(pixel(tr[IMAGEN_B], 75, 75 - 33)));
        EXPECT_TRUE(claro(pixel(tr[IMAGEN_N], 75, 75)));
        EXPECT_TRUE(oscuro(pixel(tr[IMAGEN_N], 0, 75)));  // the grid line

        // Othello: black and white discs on green, dark cell borders.
        const FichasJuego& ot = FICHAS_OTELO;
        EXPECT_TRUE(oscuro(pixel(ot[IMAGEN_A], 20, 24)));
        EXPECT_TRUE(claro(pixel(ot[IMAGEN_B], 20, 24)));
        EXPECT_TRUE(verde(pixel(ot[IMAGEN_N], 20, 20)));
        EXPECT_TRUE(oscuro(pixel(ot[IMAGEN_N], 20, 0)));
        // The pass button: light, with its arrow low in the picture (rows are not upside down).
        EXPECT_TRUE(crema(pixel(ot[IMAGEN_PASAR], 20, 36)));
        EXPECT_TRUE(oscuro(pixel(ot[IMAGEN_PASAR], 20, 29)));
        EXPECT_TRUE(crema(pixel(ot[IMAGEN_PASAR], 20, 33)));
    }
    escala = 1;
}

}  // namespace
