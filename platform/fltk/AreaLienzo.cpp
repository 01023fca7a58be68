#include "platform/fltk/AreaLienzo.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <map>

#include "ficheros/EscalasImagen.h"
#include "ficheros/Imagen.h"
#include "platform/fltk/x11/PantallaAbierta.h"

namespace {

constexpr int PUNTOS_POR_PULGADA = 72;

void ponerColor(Color c)
{
    fl_color(uchar(c >> 16), uchar(c >> 8), uchar(c));
}

// Screen pixels for a size in points, rounded to the nearest.
int pixelesDePuntos(int puntos)
{
    return (puntos * PIXELES_POR_PULGADA + PUNTOS_POR_PULGADA / 2) / PUNTOS_POR_PULGADA;
}

// The FLTK face for a font name, registered on first use. FLTK keeps the
// pointer to the name it is given, so the names live as long as the program.
Fl_Font caraDe(const std::string& nombre)
{
    struct Cara {
        std::string nombreFltk;
        Fl_Font numero;
    };
    static std::map<std::string, Cara> caras;
    static Fl_Font siguiente = FL_FREE_FONT;

    auto it = caras.find(nombre);
    if (it == caras.end()) {
        // A leading space asks for the plain style: otherwise a first letter
        // B, I or P would be read as bold or italic.
        it = caras.emplace(nombre, Cara{" " + nombre, siguiente++}).first;
        Fl::set_font(it->second.numero, it->second.nombreFltk.c_str());
    }
    return it->second.numero;
}

}  // namespace

AreaLienzo::AreaLienzo(int x, int y, int w, int h, int escala) : Fl_Widget(x, y, w, h), factor(std::max(escala, 1)) {}

AreaLienzo::~AreaLienzo()
{
    liberarBuffer();
}

Fl_Offscreen AreaLienzo::buffer()
{
    if (!pixmap) {
        exigirPantalla();
        pixmap = fl_create_offscreen(std::max(w(), 1), std::max(h(), 1));
        fl_begin_offscreen(pixmap);
        ponerColor(COLOR_CARA_BOTON);
        fl_rectf(0, 0, w(), h());
        fl_end_offscreen();
    }
    return pixmap;
}

void AreaLienzo::liberarBuffer()
{
    if (pixmap && fl_display)
        fl_delete_offscreen(pixmap);
    pixmap = 0;
}

void AreaLienzo::mostrarZona(int zx, int zy, int zw, int zh)
{
    mostrarPixeles(px(zx), px(zy), px(zw), px(zh));
}

void AreaLienzo::mostrarPixeles(int zx, int zy, int zw, int zh)
{
    Fl_Window* ventana = window();
    if (!pixmap || !ventana || !ventana->shown() || !visible_r())
        return;
    ventana->make_current();
    fl_copy_offscreen(x() + zx, y() + zy, zw, zh, pixmap, zx, zy);
    XFlush(fl_display);
}

void AreaLienzo::mostrar()
{
    buffer();
    mostrarPixeles(0, 0, w(), h());
}

void AreaLienzo::draw()
{
    fl_copy_offscreen(x(), y(), w(), h(), buffer(), 0, 0);
}

void AreaLienzo::resize(int nx, int ny, int nw, int nh)
{
    const bool otroTamano = nw != w() || nh != h();
    Fl_Widget::resize(nx, ny, nw, nh);
    if (otroTamano)
        liberarBuffer();  // the next use makes a new one, cleared
}

void AreaLienzo::redimensionar(int nw, int nh)
{
    size(nw, nh);
    rellenarPixeles(0, 0, w(), h(), COLOR_CARA_BOTON);
    redraw();
}

void AreaLienzo::limpiar(Color c)
{
    rellenarPixeles(0, 0, w(), h(), c);
    mostrar();
}

void AreaLienzo::rellenar(int rx, int ry, int ancho, int alto)
{
    rellenarBuffer(rx, ry, ancho, alto, pincel);
    mostrarZona(rx, ry, ancho, alto);
}

void AreaLienzo::contorno(int cx, int cy, int ancho, int alto, int grosor, Color c)
{
    if (ancho <= 0 || alto <= 0 || grosor <= 0) return;
    const int g = std::min(grosor, std::min(ancho, alto) / 2 + 1);  // a band never wider than the rectangle
    rellenarBuffer(cx, cy, ancho, g, c);
    rellenarBuffer(cx, cy + alto - g, ancho, g, c);
    rellenarBuffer(cx, cy, g, alto, c);
    rellenarBuffer(cx + ancho - g, cy, g, alto, c);
    mostrarZona(cx, cy, ancho, alto);
}

void AreaLienzo::rellenarBuffer(int rx, int ry, int ancho, int alto, Color c)
{
    rellenarPixeles(px(rx), px(ry), px(ancho), px(alto), c);
}

void AreaLienzo::rellenarPixeles(int rx, int ry, int ancho, int alto, Color c)
{
    Fl_Offscreen b = buffer();
    fl_begin_offscreen(b);
    ponerColor(c);
    fl_rectf(rx, ry, ancho, alto);
    fl_end_offscreen();
}

void AreaLienzo::colorPincel(Color c)
{
    pincel = c;
}

void AreaLienzo::fuente(const std::string& nombre, int puntos, Color c)
{
    caraFuente = caraDe(nombre);
    pixelesFuente = pixelesDePuntos(puntos) * factor;
    colorFuente = c;
}

void AreaLienzo::ponerFuente() const
{
    exigirPantalla();
    fl_font(caraFuente, pixelesFuente);
}

int AreaLienzo::anchoTexto(const std::string& texto)
{
    ponerFuente();
    return int(fl_width(texto.c_str(), int(texto.size())) / factor + 0.5);
}

int AreaLienzo::altoTexto(const std::string&)
{
    ponerFuente();
    return (fl_height() + factor / 2) / factor;
}

void AreaLienzo::escribirTexto(int tx, int ty, const std::string& texto)
{
    // The box in screen pixels, as the font measures at its scaled size.
    ponerFuente();
    const int ancho = int(fl_width(texto.c_str(), int(texto.size())) + 0.5);
    const int alto = fl_height();
    const int x = px(tx), y = px(ty);
    Fl_Offscreen b = buffer();
    fl_begin_offscreen(b);
    ponerColor(pincel);
    fl_rectf(x, y, ancho, alto);
    ponerFuente();
    ponerColor(colorFuente);
    // FLTK places the baseline; the box's top is ascent above it.
    fl_draw(texto.c_str(), int(texto.size()), x, y + fl_height() - fl_descent());
    fl_end_offscreen();
    mostrarPixeles(x, y, ancho, alto);
}

void AreaLienzo::dibujarImagen(int ix, int iy, const Imagen& imagen)
{
    // The picture drawn at the factor's size where there is one; else each
    // of its pixels made a block, sharp if coarse.
    const PixelesRGB* p = factor == 1 ? &imagen.pixeles() : imagen.ampliada(factor);
    PixelesRGB bloques;
    if (!p) {
        bloques = ampliarPixeles(imagen.pixeles(), factor);
        p = &bloques;
    }
    if (!p->completa()) return;
    Fl_Offscreen b = buffer();
    fl_begin_offscreen(b);
    fl_draw_image(p->rgb.data(), px(ix), px(iy), p->ancho, p->alto, 3);
    fl_end_offscreen();
    mostrarPixeles(px(ix), px(iy), p->ancho, p->alto);
}
