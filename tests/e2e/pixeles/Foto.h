#ifndef TESTS_E2E_PIXELES_FOTO_H
#define TESTS_E2E_PIXELES_FOTO_H

// A picture the window tests read pixels from: the screen or a window as
// xwd dumps it, an installed BMP picture, or a PPM file written from either.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

struct Foto {
    int ancho = 0;
    int alto = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top; red, green, blue per pixel

    Foto() = default;
    // A black picture of that size, checked as comprobarTamano does.
    Foto(long long ancho, long long alto);

    bool contiene(int x, int y) const { return x >= 0 && y >= 0 && x < ancho && y < alto; }
    std::uint8_t* en(int x, int y) { return &rgb[(std::size_t(y) * std::size_t(ancho) + std::size_t(x)) * 3]; }
    const std::uint8_t* en(int x, int y) const
    {
        return &rgb[(std::size_t(y) * std::size_t(ancho) + std::size_t(x)) * 3];
    }
};

// Why a picture cannot be read, or what was asked of it cannot be done, in a sentence.
class FotoIlegible : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No side longer than X allows a window or a screen (nor than a file
// claiming more can make this program allocate).
constexpr long long ladoMaximo = 32767;

// Throws FotoIlegible unless both sides are between 1 and ladoMaximo.
void comprobarTamano(long long ancho, long long alto);

#endif
