#ifndef TESTS_E2E_PIXELES_BMP_H
#define TESTS_E2E_PIXELES_BMP_H

// The program's installed pictures, which the tests compare the screen with:
// uncompressed 24-bit BMP files, rows from the bottom or, with a negative
// height, from the top, each padded to 4 bytes.

#include <cstdint>
#include <vector>

#include "tests/e2e/pixeles/Foto.h"

// The file's pixels. Throws FotoIlegible, saying why, for any other kind of
// BMP and for a file cut short.
Foto leerBmp(const std::vector<std::uint8_t>& fichero);

#endif
