#ifndef TESTS_E2E_PIXELES_LEERFOTO_H
#define TESTS_E2E_PIXELES_LEERFOTO_H

// Any picture the reader takes, told apart by its first bytes: a BMP file
// ("BM"), a binary PPM ("P6"), otherwise an xwd dump.

#include <cstdint>
#include <vector>

#include "tests/e2e/pixeles/Foto.h"

Foto leerFoto(const std::vector<std::uint8_t>& bytes);

#endif
