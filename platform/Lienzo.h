#ifndef PLATFORM_LIENZO_H
#define PLATFORM_LIENZO_H

// The drawing surface of a window's client area, as the board views use it,
// and the pictures drawn on it. The FLTK canvas reaches the screen at once;
// the tests' canvas records every call. Positions, sizes and font sizes are
// the program's own; on a dense screen the canvas draws them larger
// (platform/Escala.h), and reports text sizes in the program's units still.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ficheros/ImagenBMP.h"

// A colour as 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color COLOR_NEGRO = 0x000000;
// The face of the buttons: the window's background and the status lines'.
constexpr Color COLOR_CARA_BOTON = 0xECE9E4;

// A picture loaded from a Windows BMP file: its decoded pixels, which every
// canvas can draw, and the same picture drawn larger for dense screens, where
// it was.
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
    bool ponerAmpliada(int n, PixelesRGB pixeles)
    {
        if (n < 2 || ancho() <= 0 || alto() <= 0 || pixeles.ancho != n * ancho() || pixeles.alto != n * alto() ||
            pixeles.rgb.size() < std::size_t(pixeles.ancho) * std::size_t(pixeles.alto) * 3)
            return false;
        for (auto& a : ampliadas)
            if (a.first == n) {
                a.second = std::move(pixeles);
                return true;
            }
        ampliadas.emplace_back(n, std::move(pixeles));
        return true;
    }
    // The picture drawn n times as large, or null when there is none.
    const PixelesRGB* ampliada(int n) const
    {
        for (const auto& a : ampliadas)
            if (a.first == n) return &a.second;
        return nullptr;
    }

private:
    std::string nombreFichero;
    PixelesRGB contenido;
    std::vector<std::pair<int, PixelesRGB>> ampliadas;
};

// Loads the BMP file at ruta; null when it is missing, is not a regular file
// or is not a sound BMP.
inline std::unique_ptr<Imagen> cargarImagen(const std::string& ruta)
{
    PixelesRGB pixeles;
    if (!cargarPixelesBMP(ruta, pixeles)) return nullptr;
    return std::make_unique<Imagen>(ruta, std::move(pixeles));
}

class Lienzo {
public:
    virtual ~Lienzo() = default;

    // The colour that fills the box of every text written from now on.
    virtual void colorPincel(Color c) = 0;
    // The face (a font name such as "Arial"), its size in points and its colour.
    virtual void fuente(const std::string& nombre, int puntos, Color c) = 0;
    // The width and the height in pixels of texto in the present font.
    virtual int anchoTexto(const std::string& texto) = 0;
    virtual int altoTexto(const std::string& texto) = 0;
    // Writes texto with its top-left corner at (x, y), its box filled with the brush colour.
    virtual void escribirTexto(int x, int y, const std::string& texto) = 0;
    // Draws the picture at its own size, opaque, with its top-left corner at (x, y).
    virtual void dibujarImagen(int x, int y, const Imagen& imagen) = 0;
    // Fills the whole surface with c: the start of a full repaint.
    virtual void limpiar(Color c) = 0;
    // Fills the rectangle whose top-left corner is (x, y) with the brush colour.
    virtual void rellenar(int x, int y, int ancho, int alto) = 0;
    // Draws the edge of the rectangle whose top-left corner is (x, y) in
    // colour c, grosor pixels wide, inside the rectangle.
    virtual void contorno(int x, int y, int ancho, int alto, int grosor, Color c) = 0;
};

#endif
