#ifndef TESTS_E2E_PIXELES_XWD_H
#define TESTS_E2E_PIXELES_XWD_H

// The screen or a window as `xwd -silent` dumps it (X11/XWDFile.h): a header
// of big-endian 32-bit fields, the window's name, its colour map, then the
// pixels row by row in the server's byte order.

#include <cstdint>
#include <vector>

#include "tests/e2e/pixeles/Foto.h"

// The dump's pixels. Reads what an X server gives at depth 24: true colour,
// 32 bits a pixel, either byte order, the channels where the header's masks
// say. Throws FotoIlegible, saying why, for anything else and for a dump cut
// short.
Foto leerXwd(const std::vector<std::uint8_t>& volcado);

#endif
