// The window tests' reader of pictures on hand-made files: an xwd dump's
// pixels in their places whatever the byte order and the masks, and every
// dump it cannot read refused, cut short anywhere or of another kind; the
// installed BMP pictures; its PPM read back; and the changes the tests make
// before reading a picture.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <X11/X.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/pixeles/LeerFoto.h"
#include "tests/e2e/pixeles/Ppm.h"
#include "tests/e2e/pixeles/Retoques.h"
#include "tests/ficheros/bmp_prueba.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

// 3 x 2 pixels, 0xRRGGBB each, rows from the top: every channel of every
// pixel differs from the same channel of the others.
const std::vector<std::uint32_t> muestra = {0x102030, 0x405060, 0x708090, 0xa0b0c0, 0xd0e0f0, 0xff0108};

// An xwd dump made field by field, as xwd writes one of a true-colour
// window at depth 24: the header's fields big-endian, the window's name, the
// colour map, the pixels (32 bits each) in the given byte order, each line
// padded beyond its pixels.
struct XwdPrueba {
    std::uint32_t orden = LSBFirst;
    std::uint32_t ancho = 3, alto = 2, relleno = 8;
    std::uint32_t rojo = 0xff0000, verde = 0x00ff00, azul = 0x0000ff;
    std::uint32_t colores = 2;
    std::string nombre = "Tablexo";
    std::vector<std::uint32_t> pixeles = muestra;  // ancho x alto

    Bytes bytes() const
    {
        Bytes b;
        auto grande = [&b](std::uint32_t v, int n) {
            for (int i = n - 1; i >= 0; --i) b.push_back(std::uint8_t(v >> (8 * i)));
        };
        const std::uint32_t cabecera = 100 + std::uint32_t(nombre.size()) + 1;
        for (std::uint32_t v : {cabecera, 7u, std::uint32_t(ZPixmap), 24u, ancho, alto, 0u, orden, 32u, orden, 32u,
                                32u, 4 * ancho + relleno, std::uint32_t(TrueColor), rojo, verde, azul, 8u, 256u,
                                colores, ancho, alto, 10u, 20u, 0u})
            grande(v, 4);
        b.insert(b.end(), nombre.begin(), nombre.end());
        b.push_back(0);
        for (std::uint32_t c = 0; c < colores; ++c) {  // pixel, red, green, blue, flags, pad
            grande(c, 4);
            for (int canal = 0; canal < 3; ++canal) grande(0xffff * c, 2);
            grande(7, 1);
            grande(0, 1);
        }
        for (std::uint32_t y = 0; y < alto; ++y) {
            for (std::uint32_t x = 0; x < ancho; ++x) {
                const std::uint32_t c = pixeles[y * ancho + x];
                const std::uint32_t v = colocar(c >> 16 & 0xff, rojo) | colocar(c >> 8 & 0xff, verde) |
                                        colocar(c & 0xff, azul);
                for (int i = 0; i < 4; ++i)
                    b.push_back(std::uint8_t(orden == MSBFirst ? v >> (24 - 8 * i) : v >> (8 * i)));
            }
            b.insert(b.end(), relleno, 0xee);
        }
        return b;
    }

    // An 8-bit value where the mask puts it.
    static std::uint32_t colocar(std::uint32_t valor, std::uint32_t mascara)
    {
        int d = 0;
        while (!(mascara >> d & 1)) ++d;
        return valor << d & mascara;
    }
};

// The header's fields as XWDFile.h orders them, those the refusals change.
enum Campo { tamanoCabecera = 0, version = 1, formato = 2, ancho = 4, alto = 5, ordenBytes = 7, bitsPorPixel = 11,
             bytesPorLinea = 12, claseVisual = 13, mascaraVerde = 15, mascaraAzul = 16, numeroColores = 19 };

void poner(Bytes& b, Campo campo, std::uint32_t valor)
{
    for (int i = 0; i < 4; ++i) b[std::size_t(4 * campo + i)] = std::uint8_t(valor >> (24 - 8 * i));
}

std::uint32_t color(const Foto& f, int x, int y)
{
    const std::uint8_t* p = f.en(x, y);
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

void esperarMuestra(const Foto& f)
{
    ASSERT_EQ(f.ancho, 3);
    ASSERT_EQ(f.alto, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(color(f, x, y), muestra[std::size_t(y * 3 + x)]) << x << ", " << y;
}

// Every shorter piece of the file is refused, never read past its end.
void esperarCortesRechazados(const Bytes& entero)
{
    for (std::size_t n = 0; n < entero.size(); ++n)
        EXPECT_THROW(leerFoto(Bytes(entero.begin(), entero.begin() + std::ptrdiff_t(n))), FotoIlegible)
            << n << " bytes de " << entero.size();
}

TEST(Xwd, CadaPixelEnSuSitioConCualquierOrdenYMascaras)
{
    struct Caso {
        const char* nombre;
        std::uint32_t orden, rojo, verde, azul;
    };
    for (const Caso& c : {Caso{"LSBFirst, rojo arriba", LSBFirst, 0xff0000, 0xff00, 0xff},
                          Caso{"MSBFirst, rojo arriba", MSBFirst, 0xff0000, 0xff00, 0xff},
                          Caso{"LSBFirst, azul arriba", LSBFirst, 0xff, 0xff00, 0xff0000},
                          Caso{"MSBFirst, canales en lo alto", MSBFirst, 0xff000000, 0xff0000, 0xff00}}) {
        SCOPED_TRACE(c.nombre);
        XwdPrueba x;
        x.orden = c.orden;
        x.rojo = c.rojo;
        x.verde = c.verde;
        x.azul = c.azul;
        esperarMuestra(leerFoto(x.bytes()));
    }
}

TEST(Xwd, SinNombreNiMapaDeColores)
{
    XwdPrueba x;
    x.nombre = "";
    x.colores = 0;
    x.relleno = 0;
    esperarMuestra(leerFoto(x.bytes()));
}

TEST(Xwd, CortadoEnCualquierSitioSeRechaza) { esperarCortesRechazados(XwdPrueba().bytes()); }

TEST(Xwd, LoQueNoSabeLeerSeRechazaDiciendoPorQue)
{
    struct Caso {
        Campo campo;
        std::uint32_t valor;
        const char* dice;
    };
    const Caso casos[] = {
        {version, 6, "versión 7"},
        {formato, XYPixmap, "ZPixmap"},
        {claseVisual, PseudoColor, "TrueColor"},
        {claseVisual, DirectColor, "TrueColor"},
        {bitsPorPixel, 24, "24 bits por píxel"},
        {bitsPorPixel, 16, "16 bits por píxel"},
        {ordenBytes, 2, "orden de bytes"},
        {ancho, 0, "tamaño imposible"},
        {alto, 0, "tamaño imposible"},
        {ancho, 0x80000000, "tamaño imposible"},
        {alto, 30000, "cortado"},
        {numeroColores, 0xffffffff, "cortado"},
        {bytesPorLinea, 11, "bytes por línea"},  // three pixels of 4 bytes
        {tamanoCabecera, 99, "cabecera"},
        {tamanoCabecera, 0xffffff, "cabecera"},
        {mascaraVerde, 0, "máscara de verde"},
        {mascaraAzul, 0x0f000f, "máscara de azul partida"},
    };
    for (const Caso& c : casos) {
        Bytes b = XwdPrueba().bytes();
        poner(b, c.campo, c.valor);
        try {
            leerFoto(b);
            ADD_FAILURE() << "leído cuando debía decir " << c.dice;
        } catch (const FotoIlegible& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.dice));
        }
    }
}

BmpPrueba bmpMuestra(int alto)
{
    BmpPrueba b;
    b.ancho = 3;  // 9 bytes a row, padded to 12
    b.alto = alto;
    b.pixeles = muestra;
    return b;
}

TEST(Bmp, FilasDesdeAbajoODesdeArriba)
{
    esperarMuestra(leerFoto(bmpMuestra(2).bytes()));
    esperarMuestra(leerFoto(bmpMuestra(-2).bytes()));
}

TEST(Bmp, CortadoOConOtrosPixelesSeRechaza)
{
    esperarCortesRechazados(bmpMuestra(2).bytes());
    BmpPrueba paleta;
    paleta.bits = 8;
    paleta.paleta = {0x000000, 0xffffff};
    paleta.pixeles = {0, 1, 1, 0};
    EXPECT_THROW(leerFoto(paleta.bytes()), FotoIlegible);
    BmpPrueba comprimido = bmpMuestra(2);
    comprimido.compresion = 1;
    EXPECT_THROW(leerFoto(comprimido.bytes()), FotoIlegible);
}

TEST(Ppm, LoEscritoSeLeeIgual)
{
    const Bytes ppm = escribirPpm(leerFoto(XwdPrueba().bytes()));
    esperarMuestra(leerFoto(ppm));
    esperarCortesRechazados(ppm);
}

TEST(Ppm, CabeceraConComentariosYOtrosNiveles)
{
    const std::string conComentario = "P6\n# hecho a mano\n1 1\n255\n\x01\x02\x03";
    EXPECT_EQ(color(leerFoto(Bytes(conComentario.begin(), conComentario.end())), 0, 0), 0x010203u);
    const std::string dieciseis = "P6 1 1 65535\n\x01\x02\x03\x04\x05\x06";
    EXPECT_THROW(leerFoto(Bytes(dieciseis.begin(), dieciseis.end())), FotoIlegible);
}

TEST(Retoques, RecorteRecortadoALaImagen)
{
    const Foto f = leerFoto(XwdPrueba().bytes());
    const Foto dentro = recortar(f, 1, 0, 2, 2);
    ASSERT_EQ(dentro.ancho, 2);
    ASSERT_EQ(dentro.alto, 2);
    EXPECT_EQ(color(dentro, 0, 0), muestra[1]);
    EXPECT_EQ(color(dentro, 1, 1), muestra[5]);
    const Foto asomada = recortar(f, -5, 1, 7, 10);  // only (0..1, 1) lies inside
    ASSERT_EQ(asomada.ancho, 2);
    ASSERT_EQ(asomada.alto, 1);
    EXPECT_EQ(color(asomada, 1, 0), muestra[4]);
    EXPECT_THROW(recortar(f, 3, 0, 1, 1), FotoIlegible);
    EXPECT_THROW(recortar(f, 0, 0, -1, 1), FotoIlegible);
}

TEST(Retoques, BloquesRepitenCadaPixel)
{
    const Foto f = leerFoto(XwdPrueba().bytes());
    const Foto b = enBloques(f, 2);
    ASSERT_EQ(b.ancho, 6);
    ASSERT_EQ(b.alto, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(color(b, x, y), color(f, x / 2, y / 2)) << x << ", " << y;
}

TEST(Retoques, AmpliarSuavizaEntrePixeles)
{
    XwdPrueba negroBlanco;
    negroBlanco.ancho = 2;
    negroBlanco.alto = 1;
    negroBlanco.pixeles = {0x000000, 0xffffff};
    const Foto a = ampliar(leerFoto(negroBlanco.bytes()), 3);
    ASSERT_EQ(a.ancho, 6);
    ASSERT_EQ(a.alto, 3);
    std::vector<int> fila;
    for (int x = 0; x < 6; ++x) fila.push_back(a.en(x, 1)[0]);
    // The outer pixels keep their colour; between them the grey rises step by step.
    EXPECT_EQ(fila.front(), 0);
    EXPECT_EQ(fila.back(), 255);
    for (int x = 1; x < 6; ++x) EXPECT_LE(fila[std::size_t(x - 1)], fila[std::size_t(x)]);
    EXPECT_GT(fila[2], 0);
    EXPECT_LT(fila[3], 255);
    EXPECT_EQ(color(a, 2, 0), color(a, 2, 2));  // one row: every row alike
}

TEST(Retoques, UmbralPorLaLuminosidad)
{
    XwdPrueba grises;
    grises.ancho = 4;
    grises.alto = 1;
    grises.pixeles = {0x999999, 0x9a9a9a, 0x0000ff, 0xffff00};  // 153 is 60 % of 255; blue is dark, yellow light
    const Foto u = umbral(leerFoto(grises.bytes()), 60);
    EXPECT_EQ(color(u, 0, 0), 0x000000u);
    EXPECT_EQ(color(u, 1, 0), 0xffffffu);
    EXPECT_EQ(color(u, 2, 0), 0x000000u);
    EXPECT_EQ(color(u, 3, 0), 0xffffffu);
    const Foto g = enGris(leerFoto(grises.bytes()));
    EXPECT_EQ(color(g, 0, 0), 0x999999u);
    EXPECT_LT(g.en(2, 0)[0], g.en(3, 0)[0]);
}

TEST(Retoques, ContenidoEsLoQueDifiereDelFondo)
{
    XwdPrueba dibujo;
    dibujo.ancho = 5;
    dibujo.alto = 4;
    dibujo.pixeles = {0xc0c0c0, 0xc0c0c0, 0xc0c0c0, 0xc0c0c0, 0xc0c0c0,  //
                      0xc0c0c0, 0x000000, 0xc4c4c4, 0xc0c0c0, 0xc0c0c0,  // c4: within 10 % of the face
                      0xc0c0c0, 0xc0c0c0, 0xc0c0c0, 0xffff00, 0xc0c0c0,  //
                      0xc0c0c0, 0xc0c0c0, 0xc0c0c0, 0xc0c0c0, 0xc0c0c0};
    const Recuadro r = contenido(leerFoto(dibujo.bytes()), 10);
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.y, 1);
    EXPECT_EQ(r.ancho, 3);
    EXPECT_EQ(r.alto, 2);
    dibujo.pixeles.assign(20, 0xc0c0c0);
    EXPECT_EQ(contenido(leerFoto(dibujo.bytes()), 10).ancho, 0);
}

}  // namespace
