#ifndef FICHEROS_IMAGENBMP_H
#define FICHEROS_IMAGENBMP_H

// The piece pictures are Windows BMP files found by name, first in the
// current directory, so any file may stand in their place. They are decoded
// here, into plain pixels, by code that checks every field against the bytes
// that are really there; no other reader ever sees the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Larger than any board cell could need: a bigger picture counts as damaged.
constexpr int LADO_MAXIMO_IMAGEN = 1024;

// A decoded picture: ancho x alto pixels, rows from the top, three bytes per
// pixel (red, green, blue).
struct PixelesRGB {
    int ancho = 0;
    int alto = 0;
    std::vector<std::uint8_t> rgb;
};

// Decodes a BMP with a Windows header (40 bytes or a later version): 1, 4 or
// 8 bits with a palette, 16 or 32 bits (also with bit-field masks) or 24
// bits, uncompressed, rows stored either way. False, with imagen untouched,
// for anything else: a damaged, cut-short or compressed file, a palette index
// the palette does not hold, or a side beyond LADO_MAXIMO_IMAGEN.
bool decodificarBMP(const std::uint8_t* datos, std::size_t tamano, PixelesRGB& imagen);

// Reads the regular file at ruta (never blocking on a pipe or a device) and
// decodes it; false when it is not a regular file, cannot be read or is not a
// sound BMP as above.
bool cargarPixelesBMP(const std::string& ruta, PixelesRGB& imagen);

// The picture n times as large, each pixel an n x n block of its colour: the
// stand-in, still sharp, for a picture that was not drawn at that size.
PixelesRGB ampliarPixeles(const PixelesRGB& imagen, int n);

#endif
