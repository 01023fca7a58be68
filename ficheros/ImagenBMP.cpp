#include "ficheros/ImagenBMP.h"

#include <fstream>

#include "ficheros/Enteros.h"
#include "ficheros/EscalasImagen.h"
#include "ficheros/Lectura.h"

namespace {

constexpr std::size_t BYTES_CABECERA_FICHERO = 14;
// The sizes of the Windows info headers: version 1 (40), the versions with
// the masks (52) and the alpha mask (56) inside, 4 (108) and 5 (124).
constexpr std::uint32_t TAMANOS_CABECERA[] = {40, 52, 56, 108, 124};
constexpr std::uint32_t SIN_COMPRESION = 0;
constexpr std::uint32_t CAMPOS_DE_BITS = 3;
// The largest file a picture of the largest size can take, with room for
// every header, a full palette and a gap before the pixels.
constexpr std::size_t MAX_BYTES_IMAGEN = std::size_t(LADO_MAXIMO_IMAGEN) * LADO_MAXIMO_IMAGEN * 4 + 65536;

// The resolution written into the pictures the build draws, in pixels per
// metre (an inch is 254/10000 of one), rounded.
constexpr std::uint32_t PIXELES_POR_METRO = (PIXELES_POR_PULGADA * 10000 + 127) / 254;

// One colour channel of a 16- or 32-bit pixel: a run of set bits in the pixel.
struct Canal {
    unsigned desplazamiento = 0;
    std::uint32_t maximo = 0;  // the run shifted down: all ones

    // False for an empty mask or one whose bits are not a single run.
    bool preparar(std::uint32_t mascara)
    {
        if (mascara == 0) return false;
        desplazamiento = 0;
        while (!(mascara >> desplazamiento & 1u)) ++desplazamiento;
        maximo = mascara >> desplazamiento;
        return (maximo & (std::uint64_t(maximo) + 1)) == 0;
    }

    std::uint8_t valor(std::uint32_t pixel) const
    {
        return std::uint8_t((std::uint64_t(pixel >> desplazamiento & maximo) * 255 + maximo / 2) / maximo);
    }
};

// What the headers say, once every field has been checked against the file.
struct Formato {
    std::int64_t ancho = 0;
    std::int64_t filas = 0;
    bool deArribaAbajo = false;
    unsigned bits = 0;
    std::size_t inicioPaleta = 0;
    std::uint32_t colores = 0;  // entries in the palette (1, 4 and 8 bits)
    Canal rojo, verde, azul;    // 16 and 32 bits
    std::size_t inicioPixeles = 0;
    std::size_t bytesFila = 0;
};

bool prepararCanales(Formato& f, std::uint32_t rojo, std::uint32_t verde, std::uint32_t azul)
{
    return f.rojo.preparar(rojo) && f.verde.preparar(verde) && f.azul.preparar(azul);
}

bool leerFormato(const std::uint8_t* datos, std::size_t tamano, Formato& f)
{
    if (tamano < BYTES_CABECERA_FICHERO + 40 || datos[0] != 'B' || datos[1] != 'M') return false;
    const std::uint32_t tamanoCabecera = leer32(datos + 14);
    bool conocida = false;
    for (const std::uint32_t t : TAMANOS_CABECERA) conocida = conocida || t == tamanoCabecera;
    if (!conocida || BYTES_CABECERA_FICHERO + tamanoCabecera > tamano) return false;

    const std::int64_t ancho = std::int32_t(leer32(datos + 18));
    const std::int64_t alto = std::int32_t(leer32(datos + 22));
    f.ancho = ancho;
    f.filas = alto < 0 ? -alto : alto;
    f.deArribaAbajo = alto < 0;
    if (ancho < 1 || ancho > LADO_MAXIMO_IMAGEN || f.filas < 1 || f.filas > LADO_MAXIMO_IMAGEN) return false;
    if (leer16(datos + 26) != 1) return false;  // planes
    f.bits = leer16(datos + 28);
    const std::uint32_t compresion = leer32(datos + 30);

    std::size_t finCabeceras = BYTES_CABECERA_FICHERO + tamanoCabecera;
    switch (f.bits) {
    case 1:
    case 4:
    case 8: {
        if (compresion != SIN_COMPRESION) return false;
        const std::uint32_t posibles = 1u << f.bits;
        f.colores = leer32(datos + 46);
        if (f.colores == 0) f.colores = posibles;
        if (f.colores > posibles) return false;
        f.inicioPaleta = finCabeceras;
        finCabeceras += std::size_t(f.colores) * 4;
        break;
    }
    case 16:
    case 32:
        if (compresion == SIN_COMPRESION) {
            // 5 bits a channel in 16 bits, 8 in 32.
            const bool cinco = f.bits == 16;
            prepararCanales(f, cinco ? 0x7c00 : 0xff0000, cinco ? 0x03e0 : 0xff00, cinco ? 0x001f : 0xff);
        } else if (compresion == CAMPOS_DE_BITS) {
            // Version 1 headers keep the masks just after them; later ones inside.
            if (tamanoCabecera == 40) finCabeceras += 12;
            const std::uint8_t* mascaras = datos + BYTES_CABECERA_FICHERO + 40;
            if (finCabeceras > tamano ||
                !prepararCanales(f, leer32(mascaras), leer32(mascaras + 4), leer32(mascaras + 8)))
                return false;
        } else {
            return false;
        }
        break;
    case 24:
        if (compresion != SIN_COMPRESION) return false;
        break;
    default: return false;
    }

    f.inicioPixeles = leer32(datos + 10);
    f.bytesFila = std::size_t((f.ancho * f.bits + 31) / 32 * 4);
    return f.inicioPixeles >= finCabeceras && f.inicioPixeles <= tamano &&
           f.bytesFila * std::size_t(f.filas) <= tamano - f.inicioPixeles;
}

// Pixel x of a stored row, as red, green, blue into salida; false for a palette index out of the palette.
bool copiarPixel(const std::uint8_t* datos, const Formato& f, const std::uint8_t* fila, std::size_t x,
                 std::uint8_t* salida)
{
    switch (f.bits) {
    case 24:
        salida[0] = fila[3 * x + 2];
        salida[1] = fila[3 * x + 1];
        salida[2] = fila[3 * x];
        return true;
    case 16:
    case 32: {
        const std::uint32_t pixel = f.bits == 16 ? leer16(fila + 2 * x) : leer32(fila + 4 * x);
        salida[0] = f.rojo.valor(pixel);
        salida[1] = f.verde.valor(pixel);
        salida[2] = f.azul.valor(pixel);
        return true;
    }
    default: {
        // The leftmost pixel lies in the highest bits of its byte.
        const std::size_t bit = x * f.bits;
        const unsigned indice = (fila[bit / 8] >> (8 - f.bits - bit % 8)) & ((1u << f.bits) - 1);
        if (indice >= f.colores) return false;
        const std::uint8_t* color = datos + f.inicioPaleta + 4 * std::size_t(indice);  // blue, green, red, unused
        salida[0] = color[2];
        salida[1] = color[1];
        salida[2] = color[0];
        return true;
    }
    }
}

}  // namespace

bool decodificarBMP(const std::uint8_t* datos, std::size_t tamano, PixelesRGB& imagen)
{
    Formato f;
    if (!datos || !leerFormato(datos, tamano, f)) return false;
    const std::size_t ancho = std::size_t(f.ancho);
    const std::size_t filas = std::size_t(f.filas);
    std::vector<std::uint8_t> rgb(ancho * filas * 3);
    for (std::size_t y = 0; y < filas; ++y) {
        // Rows are stored from the bottom up unless the height is negative.
        const std::size_t guardada = f.deArribaAbajo ? y : filas - 1 - y;
        const std::uint8_t* fila = datos + f.inicioPixeles + guardada * f.bytesFila;
        for (std::size_t x = 0; x < ancho; ++x)
            if (!copiarPixel(datos, f, fila, x, &rgb[(y * ancho + x) * 3])) return false;
    }
    imagen.ancho = int(ancho);
    imagen.alto = int(filas);
    imagen.rgb.swap(rgb);
    return true;
}

bool cargarPixelesBMP(const std::string& ruta, PixelesRGB& imagen)
{
    std::vector<std::uint8_t> datos;
    if (leerFicheroNormal(ruta, MAX_BYTES_IMAGEN, datos).resultado != ResultadoLectura::LEIDO) return false;
    return decodificarBMP(datos.data(), datos.size(), imagen);
}

std::unique_ptr<Imagen> cargarImagen(const std::string& ruta)
{
    PixelesRGB pixeles;
    if (!cargarPixelesBMP(ruta, pixeles)) return nullptr;
    return std::make_unique<Imagen>(ruta, std::move(pixeles));
}

std::vector<std::uint8_t> codificarBMP(const PixelesRGB& imagen)
{
    if (!imagen.completa()) return {};
    const std::uint32_t cabeceras = BYTES_CABECERA_FICHERO + 40;
    const std::size_t fila = (std::size_t(imagen.ancho) * 3 + 3) & ~std::size_t(3);
    const std::uint32_t datos = std::uint32_t(fila * std::size_t(imagen.alto));
    std::vector<std::uint8_t> b{'B', 'M'};
    b.reserve(cabeceras + datos);
    escribir32(b, cabeceras + datos);
    escribir32(b, 0);  // reserved
    escribir32(b, cabeceras);
    escribir32(b, 40);
    escribir32(b, std::uint32_t(imagen.ancho));
    escribir32(b, std::uint32_t(imagen.alto));  // positive: bottom-up rows
    escribir16(b, 1);                           // planes
    escribir16(b, 24);
    escribir32(b, SIN_COMPRESION);
    escribir32(b, datos);
    escribir32(b, PIXELES_POR_METRO);
    escribir32(b, PIXELES_POR_METRO);
    escribir32(b, 0);  // no palette
    escribir32(b, 0);
    for (int y = imagen.alto - 1; y >= 0; --y) {
        const std::uint8_t* p = imagen.rgb.data() + std::size_t(y) * std::size_t(imagen.ancho) * 3;
        for (int x = 0; x < imagen.ancho; ++x, p += 3) {
            b.push_back(p[2]);
            b.push_back(p[1]);
            b.push_back(p[0]);
        }
        b.resize(b.size() + fila - std::size_t(imagen.ancho) * 3, 0);
    }
    return b;
}

bool guardarBMP(const std::string& ruta, const PixelesRGB& imagen)
{
    const std::vector<std::uint8_t> b = codificarBMP(imagen);
    if (b.empty()) return false;
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return bool(f);
}
