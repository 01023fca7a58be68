/*
 * Picks the decoder by the first two bytes; anything that is neither BMP nor PPM goes to the xwd
 * reader, which throws FotoIlegible for whatever it cannot read.
 */
#include "tests/e2e/pixeles/LeerFoto.h"

#include "tests/e2e/pixeles/Bmp.h"
#include "tests/e2e/pixeles/Ppm.h"
#include "tests/e2e/pixeles/Xwd.h"

namespace {
bool empieza(const std::vector<std::uint8_t>& b, char a, char c) { return b.size() >= 2 && b[0] == a && b[1] == c; }
}  // namespace

Foto leerFoto(const std::vector<std::uint8_t>& bytes)
{
    if (empieza(bytes, 'B', 'M')) return leerBmp(bytes);
    if (empieza(bytes, 'P', '6')) return leerPpm(bytes);
    return leerXwd(bytes);
}
