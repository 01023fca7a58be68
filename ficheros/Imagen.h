#ifndef FICHEROS_IMAGEN_H
#define FICHEROS_IMAGEN_H

// The pictures the program draws: plain pixels, and a picture loaded from a
// file with the same picture drawn larger for dense screens, which every
// canvas draws and the BMP reader and writer (ficheros/ImagenBMP.h) make;
// and the program's icon, which its windows carry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// ancho x alto pixels, rows from the top, three bytes per pixel (red, green, blue).
struct PixelesRGB {
    int ancho = 0;
    int alto = 0;
    std::vector<std::uint8_t> rgb;

    // Whether there is a picture: a size, and the pixels to fill it.
    bool completa() const
    {
        return ancho > 0 && alto > 0 && rgb.size() >= std::size_t(ancho) * std::size_t(alto) * 3;
    }
};

// The picture n times as large, each pixel an n x n block of its colour: the
// stand-in, still sharp, for a picture that was not drawn at that size.
PixelesRGB ampliarPixeles(const PixelesRGB& imagen, int n);

// One size of the program's icon: a square of lado pixels, 4 bytes each
// (red, green, blue, opacity), row by row from the top.
struct ImagenIcono {
    int lado;
    const unsigned char* rgba;  // lado * lado * 4 bytes that outlive whatever shows them
};

// A picture loaded from a file: its pixels, and the same picture drawn
// larger for dense screens, where it was.
class Imagen {
public:
    Imagen(std::string nombre, PixelesRGB pixeles)
        : nombreFichero(std::move(nombre)), contenido(std::move(pixeles)) {}
    Imagen(const Imagen&) = delete;
    Imagen& operator=(const Imagen&) = delete;

    int ancho() const { return contenido.ancho; }
    int alto() const { return contenido.alto; }
    // The path the picture was loaded from.
    const std::string& nombre() const { return nombreFichero; }
    const PixelesRGB& pixeles() const { return contenido; }

    // Keeps pixeles as the picture drawn n times as large; false, keeping
    // nothing, unless n > 1 and pixeles is exactly n times the picture's size.
    bool ponerAmpliada(int n, PixelesRGB pixeles);
    // The picture drawn n times as large, or null when there is none.
    const PixelesRGB* ampliada(int n) const;

private:
    std::string nombreFichero;
    PixelesRGB contenido;
    std::vector<std::pair<int, PixelesRGB>> ampliadas;
};

#endif
