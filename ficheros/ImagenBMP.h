#ifndef FICHEROS_IMAGENBMP_H
#define FICHEROS_IMAGENBMP_H

// The piece pictures are Windows BMP files found by name, first in the
// current directory, so any file may stand in their place. They are decoded
// here, into plain pixels, by code that checks every field against the bytes
// that are really there; no other reader ever sees the file. The pictures the
// build draws are written here too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ficheros/Imagen.h"

// Larger than any board cell could need: a bigger picture counts as damaged.
constexpr int LADO_MAXIMO_IMAGEN = 1024;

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

// Loads the BMP file at ruta as a picture named ruta; null when it is
// missing, is not a regular file or is not a sound BMP.
std::unique_ptr<Imagen> cargarImagen(const std::string& ruta);

// The picture as a 24-bit BMP file: Windows header, rows from the bottom,
// each padded to 4 bytes, 96 dpi. Empty for pixels that do not fill the
// picture's size.
std::vector<std::uint8_t> codificarBMP(const PixelesRGB& imagen);
// Writes codificarBMP(imagen) to the file at ruta, replacing what it held;
// false when it cannot be written or there is nothing to write.
bool guardarBMP(const std::string& ruta, const PixelesRGB& imagen);

#endif
