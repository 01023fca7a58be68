/*
 * Decodes an xwd dump into a Foto. cabecera turns the header's big-endian 32-bit words into host
 * order and copies them into an XWDFileHeader. leerXwd then checks the version, sizes, format,
 * visual class, depth and byte order, and skips the window name and colour map. Finally it reads
 * each 32-bit pixel in the dump's byte order and splits it into red, green and blue through one
 * Canal per mask.
 */
#include "tests/e2e/pixeles/Xwd.h"

#include <X11/X.h>
#include <X11/XWDFile.h>

#include <cstring>
#include <string>

// cabecera copies the converted words over the struct in one go, which needs the struct to be
// exactly the file header's size, with no padding.
static_assert(sizeof(XWDFileHeader) == sz_XWDheader, "the header's fields are read in place");

namespace {

constexpr unsigned bitsPorPixel = 32;

std::uint32_t grande(const std::uint8_t* p)  // big-endian
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t pequeno(const std::uint8_t* p)  // little-endian
{
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

std::string texto(unsigned long long n) { return std::to_string(n); }

// One colour's bits in a pixel, as its mask places them.
class Canal {
public:
    Canal(const char* nombre, std::uint32_t mascara) : mascara(mascara)
    {
        if (mascara == 0) throw FotoIlegible(std::string("volcado xwd sin máscara de ") + nombre);
        while (!(mascara >> desplazamiento & 1)) ++desplazamiento;
        maximo = mascara >> desplazamiento;
        // maximo must be all ones (2^k - 1), which means the channel's bits are contiguous. Mask
        // 0xff00 gives shift 8 and maximo 255, whereas 0x0f0f gives maximo 0xf0f, and 0xf0f &
        // 0xf10 is nonzero, so it is refused.
        if ((maximo & (maximo + 1)) != 0)
            throw FotoIlegible(std::string("volcado xwd con la máscara de ") + nombre + " partida");
    }
    // Its value in the pixel, from 0 to 255.
    std::uint8_t en(std::uint32_t pixel) const
    {
        // Scales the channel to 0..255, widening first so the product cannot overflow. For a 5-bit
        // channel, 31 gives 255 and 16 gives 4080 / 31 = 131.
        return std::uint8_t((unsigned long long)((pixel & mascara) >> desplazamiento) * 255 / maximo);
    }

private:
    std::uint32_t mascara;
    unsigned desplazamiento = 0;
    std::uint32_t maximo = 0;
};

XWDFileHeader cabecera(const std::vector<std::uint8_t>& volcado)
{
    if (volcado.size() < sz_XWDheader)
        throw FotoIlegible("volcado xwd cortado en la cabecera: " + texto(volcado.size()) + " bytes");
    CARD32 campos[sz_XWDheader / 4];
    // Every header field is a 32-bit big-endian word, so the header is converted as an array of
    // words.
    for (std::size_t i = 0; i < sz_XWDheader / 4; ++i) campos[i] = grande(&volcado[4 * i]);
    XWDFileHeader c;
    std::memcpy(&c, campos, sizeof c);
    return c;
}

}  // namespace

Foto leerXwd(const std::vector<std::uint8_t>& volcado)
{
    const XWDFileHeader c = cabecera(volcado);
    if (c.file_version != XWD_FILE_VERSION)
        throw FotoIlegible("no es un volcado xwd de la versión " + texto(XWD_FILE_VERSION) + " (dice " +
                           texto(c.file_version) + ")");
    // header_size also counts the window name after the fixed fields, so it may exceed
    // sz_XWDheader but not the size of the whole dump.
    if (c.header_size < sz_XWDheader || c.header_size > volcado.size())
        throw FotoIlegible("volcado xwd con una cabecera de " + texto(c.header_size) + " bytes en " +
                           texto(volcado.size()));
    if (c.pixmap_format != ZPixmap) throw FotoIlegible("volcado xwd que no es ZPixmap");
    if (c.visual_class != TrueColor)
        throw FotoIlegible("volcado xwd de la clase visual " + texto(c.visual_class) + ", no TrueColor");
    if (c.bits_per_pixel != bitsPorPixel)
        throw FotoIlegible("volcado xwd de " + texto(c.bits_per_pixel) + " bits por píxel; se leen los de " +
                           texto(bitsPorPixel));
    if (c.byte_order != LSBFirst && c.byte_order != MSBFirst)
        throw FotoIlegible("volcado xwd con el orden de bytes " + texto(c.byte_order));
    comprobarTamano(c.pixmap_width, c.pixmap_height);
    const unsigned long long porLinea = c.bytes_per_line;
    // A line must hold at least 4 bytes per pixel; any extra bytes are padding, skipped by
    // stepping porLinea from line to line.
    if (porLinea < (unsigned long long)c.pixmap_width * bitsPorPixel / 8)
        throw FotoIlegible("volcado xwd de " + texto(porLinea) + " bytes por línea para " +
                           texto(c.pixmap_width) + " píxeles");
    // The pixels start after the header and a colour map of ncolors entries. With 32-bit fields
    // and a height of at most ladoMaximo, these sums and products stay inside unsigned long long.
    const unsigned long long inicio = c.header_size + (unsigned long long)c.ncolors * sz_XWDColor;
    const unsigned long long fin = inicio + porLinea * c.pixmap_height;
    if (fin > volcado.size())
        throw FotoIlegible("volcado xwd cortado: " + texto(volcado.size()) + " bytes de " + texto(fin));
    // Each Canal throws for a zero or split mask before any pixel is read.
    const Canal rojo("rojo", c.red_mask), verde("verde", c.green_mask), azul("azul", c.blue_mask);

    Foto foto(c.pixmap_width, c.pixmap_height);
    // Both readers share one signature, so the byte order is chosen once, outside the loops.
    const auto leer = c.byte_order == MSBFirst ? grande : pequeno;
    for (int y = 0; y < foto.alto; ++y) {
        const std::uint8_t* linea = &volcado[std::size_t(inicio + porLinea * unsigned(y))];
        for (int x = 0; x < foto.ancho; ++x) {
            // Each pixel takes 4 bytes, so pixel x starts 4 * x bytes into its line.
            const std::uint32_t pixel = leer(linea + std::size_t(x) * bitsPorPixel / 8);
            std::uint8_t* p = foto.en(x, y);
            p[0] = rojo.en(pixel);
            p[1] = verde.en(pixel);
            p[2] = azul.en(pixel);
        }
    }
    return foto;
}
