// libFuzzer target: the BMP reader must take any bytes without a crash, a
// hang or a sanitizer finding, and whatever it accepts must be a picture of
// the size it says, no larger than a board could draw.

#include <cstddef>
#include <cstdint>

#include "ficheros/ImagenBMP.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    PixelesRGB imagen;
    if (!decodificarBMP(datos, tamano, imagen)) {
        if (!imagen.rgb.empty() || imagen.ancho != 0 || imagen.alto != 0) __builtin_trap();
        return 0;
    }
    if (imagen.ancho < 1 || imagen.ancho > LADO_MAXIMO_IMAGEN || imagen.alto < 1 || imagen.alto > LADO_MAXIMO_IMAGEN)
        __builtin_trap();
    if (imagen.rgb.size() != std::size_t(imagen.ancho) * std::size_t(imagen.alto) * 3) __builtin_trap();
    return 0;
}
