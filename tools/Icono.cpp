#include "tools/Icono.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/Pintura.h"

namespace {

// ---- the description, in the SVG's units ----

constexpr double LADO_SVG = 256;

// A colour stop of a gradient: where along it (0..1) and which colour.
struct Parada {
    double en;
    unsigned color;
};

// A gradient over the bounding box of the shape it fills, in fractions of
// that box, as SVG reads them by default: linear from desde to hasta, or
// radial around desde with radio.
struct Degradado {
    const char* id;
    bool radial;
    Punto desde;
    Punto hasta;
    double radio;
    std::vector<Parada> paradas;
};

// A rounded rectangle (x, y its top-left corner) or a circle (x, y its
// centre), filled with a colour or a gradient, with an optional stroke
// centred on its edge.
struct Figura {
    bool circulo;
    double x, y;
    double ancho, alto, esquina;  // the rectangle
    double radio;                 // the circle
    unsigned relleno;
    const Degradado* degradado;   // fills instead of relleno when set
    double opacidad;
    unsigned trazo;
    double grosor;                // of the stroke; 0 for none
};

const Degradado TABLERO{"tablero", false, {0, 0}, {0, 1}, 0, {{0, 0x2F6FE0}, {1, 0x1A49B0}}};
const Degradado ROJA{"roja", true, {0.4, 0.35}, {}, 0.7, {{0, 0xFF7A70}, {0.6, 0xF5483E}, {1, 0xA9160F}}};
const Degradado AMARILLA{"amarilla", true, {0.4, 0.35}, {}, 0.7, {{0, 0xFFF5B8}, {0.6, 0xFFE766}, {1, 0xD49B00}}};

// The board: its cells row by row, '.' a hole, 'R' a red piece, 'A' a yellow one.
const char* const CASILLAS[] = {"..R", "AR.", "R.A"};
constexpr double PRIMERA_X = 60, PRIMERA_Y = 58, PASO_X = 68, PASO_Y = 66, RADIO_CASILLA = 29, GROSOR_BORDE = 4;

Figura rectangulo(double y, unsigned relleno, const Degradado* degradado, double opacidad)
{
    return {false, 14, y, 228, 220, 28, 0, relleno, degradado, opacidad, 0, 0};
}

Figura circulo(double x, double y, unsigned relleno, const Degradado* degradado, unsigned trazo)
{
    return {true, x, y, 0, 0, 0, RADIO_CASILLA, relleno, degradado, 1, trazo, GROSOR_BORDE};
}

std::vector<Figura> figuras()
{
    std::vector<Figura> f = {
        rectangulo(22, 0x0E2E78, nullptr, 0.35),  // the shadow below the board
        rectangulo(14, 0, &TABLERO, 1),
    };
    for (int fila = 0; fila < 3; ++fila)
        for (int columna = 0; columna < 3; ++columna) {
            const double x = PRIMERA_X + PASO_X * columna, y = PRIMERA_Y + PASO_Y * fila;
            switch (CASILLAS[fila][columna]) {
            case 'R': f.push_back(circulo(x, y, 0, &ROJA, 0x8A120C)); break;
            case 'A': f.push_back(circulo(x, y, 0, &AMARILLA, 0xA87A00)); break;
            default: f.push_back(circulo(x, y, 0xE4E8EF, nullptr, 0x0F3A8F)); break;
            }
        }
    return f;
}

// ---- the SVG ----

std::string numero(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::string color(unsigned c)
{
    char b[8];
    std::snprintf(b, sizeof b, "#%06X", c & 0xFFFFFF);
    return b;
}

std::string degradadoSVG(const Degradado& d)
{
    std::string s = d.radial ? "    <radialGradient id=\"" + std::string(d.id) + "\" cx=\"" + numero(d.desde.x) +
                                   "\" cy=\"" + numero(d.desde.y) + "\" r=\"" + numero(d.radio) + "\">\n"
                             : "    <linearGradient id=\"" + std::string(d.id) + "\" x1=\"" + numero(d.desde.x) +
                                   "\" y1=\"" + numero(d.desde.y) + "\" x2=\"" + numero(d.hasta.x) + "\" y2=\"" +
                                   numero(d.hasta.y) + "\">\n";
    for (const Parada& p : d.paradas)
        s += "      <stop offset=\"" + numero(p.en) + "\" stop-color=\"" + color(p.color) + "\"/>\n";
    return s + (d.radial ? "    </radialGradient>\n" : "    </linearGradient>\n");
}

std::string figuraSVG(const Figura& f)
{
    std::string s = f.circulo ? "  <circle cx=\"" + numero(f.x) + "\" cy=\"" + numero(f.y) + "\" r=\"" + numero(f.radio) + "\""
                              : "  <rect x=\"" + numero(f.x) + "\" y=\"" + numero(f.y) + "\" width=\"" + numero(f.ancho) +
                                    "\" height=\"" + numero(f.alto) + "\" rx=\"" + numero(f.esquina) + "\"";
    s += " fill=\"" + (f.degradado ? "url(#" + std::string(f.degradado->id) + ")" : color(f.relleno)) + "\"";
    if (f.opacidad < 1)
        s += " opacity=\"" + numero(f.opacidad) + "\"";
    if (f.grosor > 0)
        s += " stroke=\"" + color(f.trazo) + "\" stroke-width=\"" + numero(f.grosor) + "\"";
    return s + "/>\n";
}

// ---- the pixels ----

// The bounding box of a figure, in the SVG's units.
struct Caja {
    double x, y, ancho, alto;
};

Caja caja(const Figura& f)
{
    if (f.circulo)
        return {f.x - f.radio, f.y - f.radio, 2 * f.radio, 2 * f.radio};
    return {f.x, f.y, f.ancho, f.alto};
}

// The signed distance from p to the figure's edge (negative inside), in the SVG's units.
double distanciaA(const Figura& f, Punto p)
{
    if (f.circulo)
        return dCirculo(p, {f.x, f.y}, f.radio);
    return dCajaRedondeada(p, {f.x + f.ancho / 2, f.y + f.alto / 2}, f.ancho / 2, f.alto / 2, f.esquina);
}

Rgb colorEnParadas(const std::vector<Parada>& paradas, double t)
{
    if (t <= paradas.front().en)
        return rgb(paradas.front().color);
    for (std::size_t i = 1; i < paradas.size(); ++i)
        if (t <= paradas[i].en) {
            const Parada& a = paradas[i - 1];
            const Parada& b = paradas[i];
            return mezcla(rgb(a.color), rgb(b.color), b.en > a.en ? (t - a.en) / (b.en - a.en) : 1.0);
        }
    return rgb(paradas.back().color);
}

Rgb colorDe(const Figura& f, Punto p)
{
    if (!f.degradado)
        return rgb(f.relleno);
    const Degradado& d = *f.degradado;
    const Caja c = caja(f);
    const Punto u{(p.x - c.x) / c.ancho, (p.y - c.y) / c.alto};
    double t = 0;
    if (d.radial) {
        t = distancia(u, d.desde) / d.radio;
    } else {
        const double vx = d.hasta.x - d.desde.x, vy = d.hasta.y - d.desde.y;
        t = ((u.x - d.desde.x) * vx + (u.y - d.desde.y) * vy) / (vx * vx + vy * vy);
    }
    return colorEnParadas(d.paradas, std::clamp(t, 0.0, 1.0));
}

}  // namespace

std::string iconoSVG()
{
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- The icon of Tablexo: a Connect 4 board with a winning diagonal.\n"
        "     Written by tools/generaricono from tools/Icono.cpp, which also draws\n"
        "     the program's window icon: change it there. -->\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        "  <defs>\n";
    for (const Degradado* d : {&TABLERO, &ROJA, &AMARILLA})
        s += degradadoSVG(*d);
    s += "  </defs>\n";
    for (const Figura& f : figuras())
        s += figuraSVG(f);
    return s + "</svg>\n";
}

namespace {

// The icon drawn with one sample per pixel.
Raster dibujarMuestras(int lado)
{
    Raster r(lado, lado);
    const double escala = lado / LADO_SVG;  // pixels per unit
    // The shape painter reads points and distances in pixels: each figure is
    // measured in the SVG's units and its distances brought back to pixels.
    const auto enSVG = [escala](Punto p) { return Punto{p.x / escala, p.y / escala}; };
    for (const Figura& f : figuras()) {
        pintar(r, [&](Punto p) { return distanciaA(f, enSVG(p)) * escala; },
               [&](Punto p) { return colorDe(f, enSVG(p)); }, f.opacidad);
        if (f.grosor > 0)
            pintar(r, [&](Punto p) { return (std::abs(distanciaA(f, enSVG(p))) - f.grosor / 2) * escala; },
                   liso(rgb(f.trazo)), f.opacidad);
    }
    return r;
}

}  // namespace

// Small sizes are drawn four times larger and each square of 4 by 4 pixels
// averaged: a stroke a quarter of a pixel wide still shows as the tint it gives.
Raster dibujarIcono(int lado)
{
    constexpr int MUESTRAS = 4;
    const Raster grande = dibujarMuestras(lado * MUESTRAS);
    Raster r(lado, lado);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            Rgb suma{0, 0, 0};
            double opacidad = 0;
            for (int j = 0; j < MUESTRAS; ++j)
                for (int i = 0; i < MUESTRAS; ++i) {
                    const int gx = x * MUESTRAS + i, gy = y * MUESTRAS + j;
                    const double o = grande.opacidad(gx, gy);
                    const Rgb p = grande.pixel(gx, gy);
                    suma = {suma.r + p.r * o, suma.g + p.g * o, suma.b + p.b * o};
                    opacidad += o;
                }
            if (opacidad > 0)
                r.cubrir(x, y, {suma.r / opacidad, suma.g / opacidad, suma.b / opacidad},
                         opacidad / (MUESTRAS * MUESTRAS));
        }
    return r;
}
