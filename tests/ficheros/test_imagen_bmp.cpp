// The program's BMP reader: every kind of picture it takes, decoded pixel by
// pixel, and the damaged or strange files it refuses, on their own and
// through the loader of pictures; and its writer, read back.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ficheros/Imagen.h"
#include "ficheros/ImagenBMP.h"
#include "tests/comun/Ficheros.h"
#include "tests/ficheros/bmp_prueba.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Wraps decodificarBMP for cases that only compare pixel bytes: acceptance comes back through
// aceptado, and width and height are dropped. Callers that check the size call decodificarBMP
// directly.
Bytes decodificar(const Bytes& b, bool& aceptado)
{
    PixelesRGB p;
    aceptado = decodificarBMP(b.data(), b.size(), p);
    return p.rgb;
}

// Builds an indexed picture whose header declares exactly as many colours as the palette holds.
// The entries of indices are palette positions, not colours.
BmpPrueba paletizado(unsigned bits, int ancho, int alto, std::vector<std::uint32_t> paleta,
                     std::vector<std::uint32_t> indices)
{
    BmpPrueba b;
    b.bits = bits;
    b.ancho = ancho;
    b.alto = alto;
    b.coloresUsados = std::uint32_t(paleta.size());
    b.paleta = std::move(paleta);
    b.pixeles = std::move(indices);
    return b;
}

// Builds a picture with colours stored in the pixels. Passing masks switches the compression field
// to 3 (bit fields). A tamanoCabecera of 108 or 124 makes a version 4 or 5 header, whose mask
// fields sit inside the header itself.
BmpPrueba directo(unsigned bits, int ancho, int alto, std::vector<std::uint32_t> pixeles,
                  std::vector<std::uint32_t> mascaras = {}, std::uint32_t tamanoCabecera = 40)
{
    BmpPrueba b;
    b.bits = bits;
    b.ancho = ancho;
    b.alto = alto;
    b.pixeles = std::move(pixeles);
    b.mascaras = std::move(mascaras);
    b.compresion = b.mascaras.empty() ? 0 : 3;
    b.tamanoCabecera = tamanoCabecera;
    return b;
}

// Every case decodes to rows listed top first. Channels with fewer than 8 bits scale up to 0–255.
// For 0x4210 under 5-5-5, each channel holds 16 of 31, and 16 × 255 / 31 ≈ 131.6 gives 132. For
// 0x0410 under 5-6-5, green holds 32 of 63, which gives 130.
TEST(DecodificarBMP, ReadsEveryKindItTakesTopRowFirst)
{
    // Both 24-bit cases expect these same bytes, so the sign of the height must change only the
    // row order in the file, not the decoded result.
    const Bytes seis = {0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<std::uint32_t> seisPixeles = {0xff0000, 0x00ff00, 0x0000ff, 0x010203, 0x040506, 0x070809};
    const struct {
        const char* caso;
        BmpPrueba bmp;
        Bytes rgb;
    } casos[] = {
        {"24 bits, rows from the bottom, padded", directo(24, 3, 2, seisPixeles), seis},
        {"24 bits, rows from the top", directo(24, 3, -2, seisPixeles), seis},
        {"1 bit across a byte boundary", paletizado(1, 9, 1, {0x000000, 0xffffff}, {1, 0, 1, 1, 0, 0, 0, 1, 1}),
         {255, 255, 255, 0,   0,   0,   255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0,
          0,   0,   0,   255, 255, 255, 255, 255, 255}},
        {"4 bits, three colours", paletizado(4, 3, 1, {0x112233, 0x445566, 0x778899}, {2, 0, 1}),
         {0x77, 0x88, 0x99, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}},
        {"8 bits, two rows", paletizado(8, 2, 2, {0x0000ff, 0x00ff00, 0xff0000}, {0, 1, 2, 1}),
         {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 255, 0}},
        {"16 bits, 5 bits a channel", directo(16, 3, 1, {0x7c00, 0x03e0, 0x4210}), {255, 0, 0, 0, 255, 0, 132, 132, 132}},
        {"16 bits, 5-6-5 masks after the header",
         directo(16, 2, 1, {0xf800, 0x0410}, {0xf800, 0x07e0, 0x001f}), {255, 0, 0, 0, 130, 132}},
        {"32 bits, the alpha byte ignored", directo(32, 2, 1, {0x00aabbcc, 0xff123456}),
         {0xaa, 0xbb, 0xcc, 0x12, 0x34, 0x56}},
        {"32 bits, masks inside a version 4 header",
         directo(32, 1, 1, {0x00332211}, {0x000000ff, 0x0000ff00, 0x00ff0000}, 108), {0x11, 0x22, 0x33}},
        {"32 bits, 10-bit channels in a version 5 header",
         directo(32, 1, 1, {0x3ff00200}, {0x3ff00000, 0x000ffc00, 0x000003ff}, 124), {255, 0, 128}},
    };
    for (const auto& c : casos) {
        bool aceptado = false;
        const Bytes rgb = decodificar(c.bmp.bytes(), aceptado);
        EXPECT_TRUE(aceptado) << c.caso;
        EXPECT_EQ(rgb, c.rgb) << c.caso;
    }
    // The table checks only bytes, so the decoded size is checked here on the first case.
    PixelesRGB p;
    const Bytes b = casos[0].bmp.bytes();
    ASSERT_TRUE(decodificarBMP(b.data(), b.size(), p));
    EXPECT_EQ(p.ancho, 3);
    EXPECT_EQ(p.alto, 2);
}

// The byte at en of b set to the 4 little-endian bytes of v.
Bytes con32(Bytes b, std::size_t en, std::uint32_t v)
{
    // Byte i takes bits 8i to 8i+7 of v, so 260 is written as 04 01 00 00. The caller must leave
    // en + 4 within b.
    for (int i = 0; i < 4; ++i) b[en + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    return b;
}

TEST(DecodificarBMP, RefusesWhatItCannotTrust)
{
    // A sound 8-bit picture with a two-colour palette; each case damages one thing.
    const Bytes bueno = paletizado(8, 4, 4, {0x000000, 0xffffff}, std::vector<std::uint32_t>(16, 1)).bytes();
    // Pixels start after the 14-byte file header, the 40-byte info header and 2 palette entries of
    // 4 bytes each. Each row of this 4 × 4 picture is 4 bytes with no padding, so inicio + 5 is
    // the second pixel of the second row.
    const std::uint32_t inicio = 14 + 40 + 8;
    Bytes fueraDePaleta = bueno;
    fueraDePaleta[inicio + 5] = 2;
    Bytes profundidad = bueno;
    // Offset 28 holds the bits per pixel and offset 26 the plane count, in the standard header
    // layout.
    profundidad[28] = 7;
    Bytes planos = bueno;
    planos[26] = 2;
    // One past LADO_MAXIMO_IMAGEN on either side. The pixel data is complete, so only the size
    // limit can refuse these.
    const Bytes ancho = directo(24, LADO_MAXIMO_IMAGEN + 1, 1, std::vector<std::uint32_t>(LADO_MAXIMO_IMAGEN + 1)).bytes();
    const Bytes alto = directo(24, 1, -(LADO_MAXIMO_IMAGEN + 1), std::vector<std::uint32_t>(LADO_MAXIMO_IMAGEN + 1)).bytes();
    const Bytes color24 = directo(24, 2, 2, {1, 2, 3, 4}).bytes();
    const Bytes mascaras = directo(16, 2, 1, {1, 2}, {0xf800, 0x07e0, 0x001f}).bytes();

    // Offsets follow the standard layout: 10 is the pixel start, 14 the header size, 18 and 22 the
    // width and height, 30 the compression, and 46 the colours used. With a 40-byte header, 54 and
    // 58 are the first two masks, so cutting at 60 splits the second one. 200 colours need 800
    // palette bytes, which run past the pixel start at 62.
    const struct {
        const char* caso;
        Bytes bytes;
    } casos[] = {
        {"nothing", {}},
        {"the signature only", {'B', 'M'}},
        {"another signature", con32(bueno, 0, 0x0000'4d58)},
        {"headers cut short", Bytes(bueno.begin(), bueno.begin() + 40)},
        {"260 palette colours", con32(bueno, 46, 260)},
        {"2^31 palette colours", con32(bueno, 46, 0x7fff'ffff)},
        {"a palette running into the pixels", con32(bueno, 46, 200)},
        {"a palette index beyond the palette", fueraDePaleta},
        {"pixels past the end", con32(bueno, 10, std::uint32_t(bueno.size()) + 1)},
        {"pixels inside the headers", con32(bueno, 10, 20)},
        {"the last row cut short", Bytes(bueno.begin(), bueno.end() - 1)},
        {"zero width", con32(bueno, 18, 0)},
        {"negative width", con32(bueno, 18, 0xffff'fffc)},
        {"zero height", con32(bueno, 22, 0)},
        {"the most negative height", con32(bueno, 22, 0x8000'0000)},
        {"16000 x 16000", con32(con32(color24, 18, 16000), 22, 16000)},
        {"one pixel wider than allowed", ancho},
        {"one pixel taller than allowed", alto},
        {"two planes", planos},
        {"7 bits a pixel", profundidad},
        {"run-length compression", con32(bueno, 30, 1)},
        {"PNG inside", con32(color24, 30, 5)},
        {"masks on 24 bits", con32(color24, 30, 3)},
        {"an empty mask", con32(mascaras, 54, 0)},
        {"a mask in two runs", con32(mascaras, 58, 0x0f0f)},
        {"masks cut short", Bytes(mascaras.begin(), mascaras.begin() + 60)},
        {"an OS/2 header", con32(bueno, 14, 12)},
        {"an unknown header size", con32(bueno, 14, 64)},
        {"a header longer than the file", con32(bueno, 14, 124)},
    };
    // A refused picture must leave its output untouched: the width set to 7 beforehand survives
    // and no pixel bytes appear.
    for (const auto& c : casos) {
        PixelesRGB p;
        p.ancho = 7;
        EXPECT_FALSE(decodificarBMP(c.bytes.data(), c.bytes.size(), p)) << c.caso;
        EXPECT_EQ(p.ancho, 7) << c.caso;
        EXPECT_TRUE(p.rgb.empty()) << c.caso;
    }
    // The same builders, unharmed, are accepted, and exactly LADO_MAXIMO_IMAGEN pixels is still
    // allowed. So each refusal above comes from the one damaged field.
    bool aceptado = false;
    decodificar(bueno, aceptado);
    EXPECT_TRUE(aceptado);
    decodificar(directo(24, LADO_MAXIMO_IMAGEN, 1, std::vector<std::uint32_t>(LADO_MAXIMO_IMAGEN)).bytes(), aceptado);
    EXPECT_TRUE(aceptado) << "the largest side allowed";
}

// Whatever may sit under a picture's name: only a sound regular file (or a
// link to one) loads, and nothing blocks or takes long.
TEST(CargarImagen, TakesOnlyASoundRegularFileAndNeverBlocks)
{
    const CarpetaTemporal dir;
    const Bytes bueno = directo(24, 3, 2, std::vector<std::uint32_t>(6, 0x123456)).bytes();
    escribirBytes(dir / "bueno.bmp", bueno);
    // Link targets are relative, so they resolve inside dir.
    fs::create_symlink("bueno.bmp", dir / "enlace.bmp");
    // A FIFO with no writer can block a reader that opens it. That is one reason for the alarm
    // below.
    ASSERT_EQ(mkfifo((dir / "tuberia.bmp").c_str(), 0600), 0);
    fs::create_directory(dir / "carpeta.bmp");
    // The two links point at each other, so resolving either one never ends.
    fs::create_symlink("bucle2.bmp", dir / "bucle1.bmp");
    fs::create_symlink("bucle1.bmp", dir / "bucle2.bmp");
    fs::create_symlink("nada.bmp", dir / "colgante.bmp");
    // 16000 x 16000 with sound headers: a sparse file of 768 MB.
    Bytes cabecera = directo(24, 1, 1, {0}).bytes();
    cabecera = con32(con32(cabecera, 18, 16000), 22, 16000);
    cabecera.resize(54);
    escribirBytes(dir / "enorme.bmp", cabecera);
    // The file size now matches the 16000 × 16000 × 3 = 768,000,000 pixel bytes the header
    // promises. Refusing this file therefore has to come from its dimensions, not from a short
    // file. The extended part is zero bytes that need not take disk space.
    fs::resize_file(dir / "enorme.bmp", 54 + std::uintmax_t(16000) * 16000 * 3);

    // A load that blocks ends the test here instead of hanging it.
    alarm(10);
    for (const char* f : {"tuberia.bmp", "carpeta.bmp", "bucle1.bmp", "colgante.bmp", "enorme.bmp", "nada.bmp"})
        EXPECT_EQ(cargarImagen((dir / f).string()), nullptr) << f;
    for (const char* f : {"bueno.bmp", "enlace.bmp"}) {
        const auto imagen = cargarImagen((dir / f).string());
        ASSERT_NE(imagen, nullptr) << f;
        EXPECT_EQ(imagen->ancho(), 3);
        EXPECT_EQ(imagen->alto(), 2);
    }
    // Cancels the pending alarm so it cannot fire during later tests.
    alarm(0);
}

// A damaged file under a picture's name loads as nothing: the loader decodes
// every pixel row, so it refuses all that the decoder refuses.
TEST(CargarImagen, RefusesDamagedFiles)
{
    // 41 pixels take 123 bytes a row, so each row carries one padding byte.
    const Bytes bueno = directo(24, 41, 41, std::vector<std::uint32_t>(41 * 41, 0x204060)).bytes();
    const std::string bytes(bueno.begin(), bueno.end());
    auto conCambio = [&](std::size_t en, char valor) {
        std::string b = bytes;
        b[en] = valor;
        return b;
    };
    const struct {
        const char* caso;
        std::string contenido;
    } casos[] = {
        {"empty", ""},
        {"a text that starts as a BMP does", "BM, pero no una imagen"},
        {"headers cut short", bytes.substr(0, 30)},
        {"pixel rows cut short", bytes.substr(0, bytes.size() - 10)},
        {"half the file", bytes.substr(0, bytes.size() / 2)},
        {"wrong signature", conCambio(0, 'X')},
        {"zero width", conCambio(18, 0)},
        {"unknown depth", conCambio(28, 7)},
        {"compressed", conCambio(30, 1)},
    };
    const CarpetaTemporal dir;
    const fs::path ruta = dir / "danada.bmp";
    for (const auto& c : casos) {
        // The temporary stream truncates, writes and closes within this statement, so the loader
        // sees the whole new content.
        std::ofstream(ruta, std::ios::binary | std::ios::trunc) << c.contenido;
        EXPECT_EQ(cargarImagen(ruta.string()), nullptr) << c.caso;
    }

    const fs::path valido = dir / "valido.bmp";
    escribirBytes(valido, bueno);
    const auto imagen = cargarImagen(valido.string());
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(imagen->ancho(), 41);
    EXPECT_EQ(imagen->alto(), 41);
    // The name keeps the path exactly as it was given to the loader.
    EXPECT_EQ(imagen->nombre(), valido.string());
    EXPECT_EQ(cargarImagen("no-existe.bmp"), nullptr);
    EXPECT_EQ(cargarImagen((dir / "no-existe.bmp").string()), nullptr);
}

// The writer's files read back as the same pixels, rows padded or not, and
// in the form the reader checks field by field; pixels that do not fill
// their picture write nothing.
TEST(GuardarBMP, WhatItWritesReadsBackTheSame)
{
    const CarpetaTemporal dir;
    // 3 × width mod 4 is 3, 2, 1, 0 and 3 across these widths, so the rows need 1, 2, 3, 0 and 1
    // padding bytes.
    for (const int ancho : {1, 2, 3, 4, 13}) {
        PixelesRGB p;
        p.ancho = ancho;
        p.alto = 3;
        // i × 37 + 11, cut to a byte, fills the picture with varied values, so a row or channel
        // out of place changes the bytes compared.
        for (int i = 0; i < ancho * 3 * 3; ++i) p.rgb.push_back(std::uint8_t(i * 37 + 11));
        const Bytes b = codificarBMP(p);
        // Rows round up to 4 bytes. For width 13, (39 + 3) / 4 × 4 gives 40.
        const std::size_t fila = std::size_t(ancho * 3 + 3) / 4 * 4;
        EXPECT_EQ(b.size(), 54 + 3 * fila) << ancho;
        PixelesRGB leida;
        ASSERT_TRUE(decodificarBMP(b.data(), b.size(), leida)) << ancho;
        EXPECT_EQ(leida.ancho, ancho);
        EXPECT_EQ(leida.alto, 3);
        EXPECT_EQ(leida.rgb, p.rgb) << ancho;

        const fs::path ruta = dir / ("p" + std::to_string(ancho) + ".bmp");
        ASSERT_TRUE(guardarBMP(ruta.string(), p));
        // The file written holds exactly the bytes codificarBMP returned.
        EXPECT_EQ(leerBytes(ruta), b);
    }

    PixelesRGB corta;
    corta.ancho = 2;
    corta.alto = 2;
    // 2 × 2 pixels need 12 bytes; 11 is one short.
    corta.rgb.assign(11, 0);
    EXPECT_TRUE(codificarBMP(corta).empty());
    EXPECT_TRUE(codificarBMP(PixelesRGB{}).empty());
    EXPECT_FALSE(guardarBMP((dir / "corta.bmp").string(), corta));
    // A refused picture creates no file at all.
    EXPECT_FALSE(fs::exists(dir / "corta.bmp"));
    // The write fails when the directory does not exist.
    EXPECT_FALSE(guardarBMP((dir / "no-hay" / "p.bmp").string(), PixelesRGB{1, 1, {1, 2, 3}}));
}

// A picture made larger for a dense screen: each pixel an n x n block, and
// a picture keeps a larger version only of exactly its size times n.
TEST(AmpliarPixeles, EachPixelBecomesABlockOfItsColour)
{
    PixelesRGB p;
    p.ancho = 2;
    p.alto = 2;
    p.rgb = {1, 2, 3, 4, 5, 6,  //
             7, 8, 9, 10, 11, 12};
    const PixelesRGB dos = ampliarPixeles(p, 2);
    EXPECT_EQ(dos.ancho, 4);
    EXPECT_EQ(dos.alto, 4);
    const Bytes fila0 = {1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6};
    const Bytes fila2 = {7, 8, 9, 7, 8, 9, 10, 11, 12, 10, 11, 12};
    Bytes esperado;
    // Each source row appears twice, and each of its pixels is repeated twice within it.
    for (const Bytes* f : {&fila0, &fila0, &fila2, &fila2}) esperado.insert(esperado.end(), f->begin(), f->end());
    EXPECT_EQ(dos.rgb, esperado);

    const PixelesRGB tres = ampliarPixeles(p, 3);
    EXPECT_EQ(tres.ancho, 6);
    EXPECT_EQ(tres.rgb.size(), std::size_t(6 * 6 * 3));
    // The bottom-right 3 × 3 block takes the last source pixel.
    EXPECT_EQ(Bytes(tres.rgb.end() - 3, tres.rgb.end()), (Bytes{10, 11, 12}));
    // A factor of 1 copies the pixels unchanged.
    EXPECT_EQ(ampliarPixeles(p, 1).rgb, p.rgb);
    PixelesRGB corta = p;
    corta.rgb.pop_back();
    // Pixels short of their size, or a factor of 0, give nothing.
    EXPECT_TRUE(ampliarPixeles(corta, 2).rgb.empty());
    EXPECT_TRUE(ampliarPixeles(p, 0).rgb.empty());

    // No larger version exists until one is stored.
    Imagen imagen("p.bmp", p);
    EXPECT_EQ(imagen.ampliada(2), nullptr);
    // tres is 6 × 6, not 2 × 2 times 2, so the factor must match the size. A factor of 1 is
    // refused too.
    EXPECT_FALSE(imagen.ponerAmpliada(2, tres)) << "3 times the size given as 2";
    EXPECT_FALSE(imagen.ponerAmpliada(1, p));
    EXPECT_FALSE(imagen.ponerAmpliada(2, corta));
    // Versions stored under different factors are kept side by side, each looked up by its own
    // factor; 4 was never stored.
    EXPECT_TRUE(imagen.ponerAmpliada(3, tres));
    EXPECT_TRUE(imagen.ponerAmpliada(2, dos));
    ASSERT_NE(imagen.ampliada(2), nullptr);
    EXPECT_EQ(imagen.ampliada(2)->rgb, dos.rgb);
    EXPECT_EQ(imagen.ampliada(3)->ancho, 6);
    EXPECT_EQ(imagen.ampliada(4), nullptr);
    EXPECT_EQ(imagen.ancho(), 2) << "the picture itself stays as it is";
}

}  // namespace
