/*
 * Decodes an uncompressed 24-bit BMP into a Foto. It checks the file header and the
 * BITMAPINFOHEADER field by field, throwing FotoIlegible at the first field that differs. It then
 * checks that the whole pixel area lies inside the file. Finally it copies each stored row,
 * bottom-up or top-down, turning the stored blue-green-red into the Foto's red-green-blue.
 */
#include "tests/e2e/pixeles/Bmp.h"

#include <string>

namespace {

// The fields read, little-endian at these offsets of the file: its header
// (14 bytes) and the BITMAPINFOHEADER after it (40 bytes at least).
constexpr std::size_t cabeceras = 14 + 40;
// These are byte offsets within the file, counting the 14-byte file header: where the pixel data
// starts, the info header's size, the width, height, planes, bits per pixel and compression.
constexpr std::size_t inicioPixeles = 10, tamanoInfo = 14, anchoEn = 18, altoEn = 22, planosEn = 26,
                      bitsEn = 28, compresionEn = 30;
constexpr unsigned bitsPorPixel = 24;

// Assembles the given number of bytes from position en, least significant first, by walking from
// the last byte down; for example, bytes 0x36 0x00 give 0x0036. The caller must already have
// checked that the bytes lie within b.
std::uint32_t leer(const std::vector<std::uint8_t>& b, std::size_t en, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[en + std::size_t(i)];
    return v;
}

std::string texto(long long n) { return std::to_string(n); }

}  // namespace

Foto leerBmp(const std::vector<std::uint8_t>& f)
{
    if (f.size() < cabeceras || f[0] != 'B' || f[1] != 'M')
        throw FotoIlegible("no es un BMP completo: " + texto((long long)f.size()) + " bytes");
    // Any info header of 40 bytes or more is accepted, since every field read lies in its first
    // 40; the pixels are located through inicioPixeles, not by what follows the header.
    if (leer(f, tamanoInfo, 4) < 40) throw FotoIlegible("BMP con una cabecera de otra clase");
    if (leer(f, planosEn, 2) != 1) throw FotoIlegible("BMP con más de un plano");
    if (leer(f, bitsEn, 2) != bitsPorPixel)
        throw FotoIlegible("BMP de " + texto(leer(f, bitsEn, 2)) + " bits por píxel; se leen los de " +
                           texto(bitsPorPixel));
    if (leer(f, compresionEn, 4) != 0) throw FotoIlegible("BMP comprimido");
    const long long ancho = std::int32_t(leer(f, anchoEn, 4));
    const long long altoGuardado = std::int32_t(leer(f, altoEn, 4));
    const bool desdeArriba = altoGuardado < 0;
    const long long alto = desdeArriba ? -altoGuardado : altoGuardado;
    comprobarTamano(ancho, alto);
    // Each stored row is padded to a multiple of 4 bytes. A width of 5 needs 15 bytes: (15 + 3) /
    // 4 * 4 gives 16.
    const unsigned long long porFila = (unsigned long long)(ancho * bitsPorPixel / 8 + 3) / 4 * 4;
    const unsigned long long inicio = leer(f, inicioPixeles, 4);
    // After comprobarTamano both sides are at most ladoMaximo, so this product and sum stay far
    // inside unsigned long long.
    const unsigned long long fin = inicio + porFila * (unsigned long long)alto;
    if (inicio < cabeceras || fin > f.size())
        throw FotoIlegible("BMP cortado: " + texto((long long)f.size()) + " bytes de " + texto((long long)fin));

    Foto foto(ancho, alto);
    for (int y = 0; y < foto.alto; ++y) {
        // With a positive height the file's first row is the bottom one, so output row y comes
        // from stored row alto - 1 - y.
        const int guardada = desdeArriba ? y : foto.alto - 1 - y;
        const std::uint8_t* fila = &f[std::size_t(inicio + porFila * unsigned(guardada))];
        for (int x = 0; x < foto.ancho; ++x) {
            const std::uint8_t* azulVerdeRojo = fila + 3 * x;
            std::uint8_t* p = foto.en(x, y);
            p[0] = azulVerdeRojo[2];
            p[1] = azulVerdeRojo[1];
            p[2] = azulVerdeRojo[0];
        }
    }
    return foto;
}
