/*
 * Builds pictures either opaque, sized in units times escala pixels, or transparent, sized in
 * pixels, and composites colours onto them with cubrir; pixelesRGB then rounds each channel to a
 * byte and drops the opacity.
 */
#include "tools/Raster.h"

#include <algorithm>

Raster::Raster(int ancho, int alto, Rgb fondo, int escala)
    : anchoPx(ancho * escala), altoPx(alto * escala), pixelesPorUnidad(escala),
      pixeles(std::size_t(anchoPx) * std::size_t(altoPx), fondo), opacidades(pixeles.size(), 1.0)
{
}

Raster::Raster(int ancho, int alto)
    : anchoPx(ancho), altoPx(alto), pixelesPorUnidad(1), pixeles(std::size_t(ancho) * std::size_t(alto), Rgb{0, 0, 0}),
      opacidades(pixeles.size(), 0.0)
{
}

void Raster::cubrir(int x, int y, Rgb c, double alfa)
{
    if (x < 0 || y < 0 || x >= anchoPx || y >= altoPx || alfa <= 0)
        return;
    alfa = std::min(alfa, 1.0);
    Rgb& p = pixeles[indice(x, y)];
    double& o = opacidades[indice(x, y)];
    // Opaque pixels stay opaque, so a plain blend is enough.
    if (o >= 1.0) {
        p = mezcla(p, c, alfa);
        return;
    }
    // Over a pixel that lets some of what lies behind it through: the colours
    // weighed by how much of each shows.
    const double nueva = alfa + o * (1 - alfa);
    // On a wholly transparent pixel (o = 0), alfa 0.5 gives nueva 0.5 and a weight of 1, so the
    // starting black never tints c.
    p = mezcla(p, c, alfa / nueva);
    o = nueva;
}

PixelesRGB Raster::pixelesRGB() const
{
    PixelesRGB r;
    r.ancho = anchoPx;
    r.alto = altoPx;
    r.rgb.reserve(pixeles.size() * 3);
    for (const Rgb& p : pixeles) {
        r.rgb.push_back(enByte(p.r));
        r.rgb.push_back(enByte(p.g));
        r.rgb.push_back(enByte(p.b));
    }
    return r;
}
