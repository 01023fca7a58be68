#include "platform/fltk/enmiendas/AnchoDeTextoLargo.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cstddef>

namespace {

// Far below the overflow even for the widest letters of a large font.
constexpr std::size_t BYTES_POR_MEDIDA = 256;

bool esContinuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int anchoDeTexto(const std::string& texto)
{
    double ancho = 0;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t n = std::min(BYTES_POR_MEDIDA, texto.size() - i);
        // Back to the start of a character the piece would cut.
        while (i + n < texto.size() && n > 1 && esContinuacion(texto[i + n])) --n;
        ancho += fl_width(texto.c_str() + i, static_cast<int>(n));
        i += n;
    }
    return static_cast<int>(ancho + 0.5);
}
