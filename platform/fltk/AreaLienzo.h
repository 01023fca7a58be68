#ifndef PLATFORM_FLTK_AREALIENZO_H
#define PLATFORM_FLTK_AREALIENZO_H

// A window's client area as a canvas. Everything is drawn into an off-screen
// buffer of the area's size and copied to the window at once, because the
// program draws from inside event handlers and may then block for a while;
// an expose only copies the buffer back.
//
// The widget and its buffer are sized in screen pixels; the canvas's calls
// take the program's units, each escala pixels wide on a dense screen
// (platform/Escala.h): positions, sizes and fonts are multiplied on the way
// in, text sizes divided on the way out, and pictures drawn from their
// larger version.

#include <FL/Fl_Widget.H>
#include <FL/x.H>

#include <memory>
#include <string>

#include "platform/Lienzo.h"

class AreaLienzo : public Fl_Widget, public Lienzo {
public:
    // A widget at (x, y) of its window, backed by a w x h buffer cleared to
    // COLOR_CARA_BOTON (all in screen pixels), drawing at the factor escala.
    AreaLienzo(int x, int y, int w, int h, int escala = 1);
    ~AreaLienzo() override;
    AreaLienzo(const AreaLienzo&) = delete;
    AreaLienzo& operator=(const AreaLienzo&) = delete;

    // Fills the whole buffer with c and shows it.
    void limpiar(Color c) override;
    void rellenar(int x, int y, int ancho, int alto) override;
    void contorno(int x, int y, int ancho, int alto, int grosor, Color c) override;
    // New widget and buffer size in screen pixels, cleared to COLOR_CARA_BOTON.
    void redimensionar(int w, int h);
    // How many screen pixels one unit of the canvas's calls takes.
    int escala() const { return factor; }
    // Copies the buffer to the window and flushes it to the screen. Like every
    // drawing call, meant for event handlers, not for inside another widget's draw().
    void mostrar();
    // An expose: only copies the buffer back.
    void draw() override;
    // Keeps the buffer the size of the widget.
    void resize(int x, int y, int w, int h) override;

    void colorPincel(Color c) override;
    void fuente(const std::string& nombre, int puntos, Color c) override;
    int anchoTexto(const std::string& texto) override;
    int altoTexto(const std::string& texto) override;
    void escribirTexto(int x, int y, const std::string& texto) override;
    void dibujarImagen(int x, int y, const Imagen& imagen) override;

private:
    // The buffer, created on first use once the display is open.
    Fl_Offscreen buffer();
    void liberarBuffer();
    // Fills the part (x, y, w, h) of the buffer with c, without showing it.
    void rellenarBuffer(int x, int y, int w, int h, Color c);
    // Copies the part (x, y, w, h) of the buffer to the window, if it is shown.
    void mostrarZona(int x, int y, int w, int h);
    // The same two in screen pixels; the two above take the canvas's units.
    void rellenarPixeles(int x, int y, int w, int h, Color c);
    void mostrarPixeles(int x, int y, int w, int h);
    // Screen pixels for a length in the canvas's units.
    int px(int v) const { return v * factor; }
    // Makes the present font FLTK's current one (measuring and drawing need it).
    void ponerFuente() const;

    int factor;
    Fl_Offscreen pixmap = 0;
    Color pincel = COLOR_CARA_BOTON;
    Fl_Font caraFuente = FL_HELVETICA;
    int pixelesFuente = 13;
    Color colorFuente = COLOR_NEGRO;
};

#endif
