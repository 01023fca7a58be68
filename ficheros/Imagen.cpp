/*
 * Builds and keeps enlarged copies of a picture. ampliarPixeles makes one by repeating each pixel
 * as an n x n block. Imagen keeps at most one picture per factor n, which ponerAmpliada sets and
 * ampliada finds.
 */
#include "ficheros/Imagen.h"

#include <algorithm>
#include <cstddef>

PixelesRGB ampliarPixeles(const PixelesRGB& imagen, int n)
{
    PixelesRGB grande;
    // An n below 1 or a picture without all its pixels gives an empty picture, with size 0 x 0.
    if (n < 1 || !imagen.completa()) return grande;
    grande.ancho = imagen.ancho * n;
    grande.alto = imagen.alto * n;
    const std::size_t fila = std::size_t(grande.ancho) * 3;
    grande.rgb.resize(fila * std::size_t(grande.alto));
    for (int y = 0; y < imagen.alto; ++y) {
        // Source row y fills output rows y*n to y*n+n-1; with n = 2, row 3 starts output row 6.
        std::uint8_t* primera = &grande.rgb[std::size_t(y) * std::size_t(n) * fila];
        std::uint8_t* q = primera;
        for (int x = 0; x < imagen.ancho; ++x) {
            const std::uint8_t* p = &imagen.rgb[(std::size_t(y) * std::size_t(imagen.ancho) + std::size_t(x)) * 3];
            for (int i = 0; i < n; ++i, q += 3) std::copy(p, p + 3, q);
        }
        // The other n - 1 rows of the block repeat the one just made.
        for (int i = 1; i < n; ++i) std::copy(primera, primera + fila, primera + std::size_t(i) * fila);
    }
    return grande;
}

bool Imagen::ponerAmpliada(int n, PixelesRGB pixeles)
{
    if (n < 2 || ancho() <= 0 || alto() <= 0 || pixeles.ancho != n * ancho() || pixeles.alto != n * alto() ||
        !pixeles.completa())
        return false;
    // A factor already kept has its picture replaced, so no n is listed twice.
    for (auto& a : ampliadas)
        if (a.first == n) {
            a.second = std::move(pixeles);
            return true;
        }
    ampliadas.emplace_back(n, std::move(pixeles));
    return true;
}

const PixelesRGB* Imagen::ampliada(int n) const
{
    for (const auto& a : ampliadas)
        if (a.first == n) return &a.second;
    return nullptr;
}
