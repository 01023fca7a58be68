#ifndef PLATFORM_LIENZO_H
#define PLATFORM_LIENZO_H

// The drawing surface of a window's client area, as the board views use it.
// The FLTK canvas reaches the screen at once; the tests' canvas records every
// call. Positions, sizes and font sizes are the program's own; on a dense
// screen the canvas draws them larger (platform/Escala.h), and reports text
// sizes in the program's units still.

#include <cstdint>
#include <string>

// A colour as 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color COLOR_NEGRO = 0x000000;
// The face of the buttons: the window's background and the status lines'.
constexpr Color COLOR_CARA_BOTON = 0xECE9E4;

// A picture loaded from a file, with its larger drawings (ficheros/Imagen.h).
class Imagen;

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
