#ifndef TOOLS_RASTER_H
#define TOOLS_RASTER_H

// An RGB picture in memory, painted with partial coverage, whose pixels are
// then rounded to a picture the program draws (PixelesRGB, which the build
// writes as BMP files); or, started transparent, a picture with an opacity
// per pixel, such as an icon. Shapes are given in the picture's own
// units; a picture made at escala n has n x n pixels to a unit, so that the
// same drawing comes out n times as large and as sharp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ficheros/Imagen.h"

struct Rgb {
    double r, g, b;  // 0..255
};

// The colour a fraction t of the way from a to b.
constexpr Rgb mezcla(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A channel (or an opacity times 255) as the byte that stands for it.
inline std::uint8_t enByte(double v)
{
    return std::uint8_t(std::lround(std::clamp(v, 0.0, 255.0)));
}

// 0xRRGGBB as a colour.
constexpr Rgb rgb(unsigned hex)
{
    return {double((hex >> 16) & 0xFF), double((hex >> 8) & 0xFF), double(hex & 0xFF)};
}

class Raster {
public:
    // ancho x alto units, each escala x escala pixels, opaque, all of colour fondo.
    Raster(int ancho, int alto, Rgb fondo, int escala = 1);
    // ancho x alto pixels, wholly transparent.
    Raster(int ancho, int alto);

    // In pixels.
    int ancho() const { return anchoPx; }
    int alto() const { return altoPx; }
    // Pixels to a unit.
    int escala() const { return pixelesPorUnidad; }
    Rgb pixel(int x, int y) const { return pixeles[indice(x, y)]; }
    // How opaque pixel (x, y) is (0..1).
    double opacidad(int x, int y) const { return opacidades[indice(x, y)]; }
    // Lays colour c over pixel (x, y) with opacity alfa (0..1).
    void cubrir(int x, int y, Rgb c, double alfa);

    // The picture with each channel rounded to a byte, opacity left out.
    PixelesRGB pixelesRGB() const;

private:
    int indice(int x, int y) const { return y * anchoPx + x; }

    int anchoPx;
    int altoPx;
    int pixelesPorUnidad;
    std::vector<Rgb> pixeles;
    std::vector<double> opacidades;
};

#endif
