// The program's BMP reader against FLTK's own, on one picture of each kind
// that both take: the same pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ficheros/ImagenBMP.h"
#include "tests/comun/Ficheros.h"
#include "tests/ficheros/bmp_prueba.h"
#include "tests/ficheros/pixeles_fltk.h"

namespace {

TEST(LectorBMP, SeesWhatFltksSees)
{
    // Each case is 13 wide; the largest stored value is 0xffffff without a palette, else the
    // palette's size less one. Pixel i is i * 2654435761 taken modulo 2^32, then modulo that
    // count: with two colours, i = 1 gives 1 and i = 2 gives 1013904226, so 0.
    auto bmp = [](unsigned bits, int alto, std::vector<std::uint32_t> paleta) {
        BmpPrueba b;
        b.bits = bits;
        b.ancho = 13;  // rows that need padding, and bits across byte boundaries
        b.alto = alto;
        b.coloresUsados = std::uint32_t(paleta.size());
        b.paleta = std::move(paleta);
        const std::uint32_t colores = b.paleta.empty() ? 0xffffff : std::uint32_t(b.paleta.size()) - 1;
        for (int i = 0; i < 13 * std::abs(alto); ++i) b.pixeles.push_back(std::uint32_t(i * 2654435761u) % (colores + 1));
        return b;
    };
    const struct {
        const char* caso;
        BmpPrueba bmp;
    } casos[] = {
        {"1 bit", bmp(1, 5, {0x102030, 0xf0e0d0})},
        {"4 bits", bmp(4, 5, {0x000000, 0xff0000, 0x00ff00, 0x0000ff, 0x808080, 0xffffff})},
        {"8 bits", bmp(8, 5, std::vector<std::uint32_t>{0x010203, 0xfefdfc, 0x7f007f, 0x00ff80})},
        {"24 bits", bmp(24, 5, {})},
        {"24 bits from the top", bmp(24, -5, {})},
    };
    // One temporary file is rewritten for each case, and both readers read that same path.
    const CarpetaTemporal dir;
    const auto ruta = dir / "caso.bmp";
    for (const auto& c : casos) {
        escribirBytes(ruta, c.bmp.bytes());
        PixelesRGB propio;
        ASSERT_TRUE(cargarPixelesBMP(ruta.string(), propio)) << c.caso;
        // Comparing the whole vectors also checks the size, ancho x alto x 3 bytes.
        EXPECT_EQ(propio.rgb, pixelesFltk(ruta.string())) << c.caso;
    }
}

}  // namespace
