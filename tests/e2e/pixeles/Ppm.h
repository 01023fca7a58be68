#ifndef TESTS_E2E_PIXELES_PPM_H
#define TESTS_E2E_PIXELES_PPM_H

// Binary PPM (P6, 255 levels a channel): what the reader writes for the OCR
// (tesseract reads it), for pictures kept beside a failure, and for its own
// steps one after another.

#include <cstdint>
#include <vector>

#include "tests/e2e/pixeles/Foto.h"

std::vector<std::uint8_t> escribirPpm(const Foto& foto);

// Throws FotoIlegible, saying why, for another kind of PNM or a file cut short.
Foto leerPpm(const std::vector<std::uint8_t>& fichero);

#endif
