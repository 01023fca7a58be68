#ifndef VIEWS_UTINTERFAZGRAFT2_H
#define VIEWS_UTINTERFAZGRAFT2_H

// A board view draws one game on a window's canvas and turns a point of the
// window into the cell under it. Each game's view fixes the cell size and the
// pictures; the pictures are loaded once at program start and shared by every
// view of that game in every window (views/ImagenesJuegos.h).

#include <string>

#include "games/Utjuegologt2.h"
#include "platform/Lienzo.h"
#include "views/CatalogoFichas.h"

// The strip below the board that holds the status lines.
constexpr unsigned ALTO_FRANJA_ESTADO = 50;

// The ways the keyboard's mark moves over a board.
enum class Direccion { IZQUIERDA, DERECHA, ARRIBA, ABAJO };

// A rectangle of the view, in its pixels.
struct Zona {
    int x, y, ancho, alto;
};

inline bool operator==(const Zona& a, const Zona& b)
{
    return a.x == b.x && a.y == b.y && a.ancho == b.ancho && a.alto == b.alto;
}

// The client area of a window that shows a view whose board is ancho x alto:
// the board, and the status strip below it.
constexpr Zona areaDeVentana(unsigned ancho, unsigned alto)
{
    return {0, 0, int(ancho), int(alto + ALTO_FRANJA_ESTADO)};
}

// The mark is a light band around a dark one, so that it reads on dark
// boards and pieces as on light ones.
constexpr Color COLOR_MARCA_CLARO = 0xFFFFFF;
constexpr Color COLOR_MARCA_OSCURO = 0x000000;

class tInterfazGrafT2 {
public:
    explicit tInterfazGrafT2(Lienzo* lienzo) : lienzo(lienzo) {}
    virtual ~tInterfazGrafT2() = default;
    tInterfazGrafT2(const tInterfazGrafT2&) = delete;
    tInterfazGrafT2& operator=(const tInterfazGrafT2&) = delete;

    // The column of the cell under pixel column px of the client area.
    virtual unsigned indiceX(unsigned px) = 0;
    // The row of the cell under pixel row py.
    virtual unsigned indiceY(unsigned py) = 0;
    // Draws the status line(s) and every cell of juego's board.
    virtual void dibujar(tJuegoLogT2* juego) = 0;
    // The width of the drawing in pixels.
    virtual unsigned dameAncho() = 0;
    // The height of the board in pixels; the status lines go below it.
    virtual unsigned dameAlto() = 0;

    // The cell under (px, py); outside the board for a point outside it.
    Casilla casillaEn(unsigned px, unsigned py);

    // The mark with which the board is played from the keyboard: a cell (a
    // column in Connect 4) drawn with an outline. It is hidden until it is
    // shown or moved; while it shows, dibujar draws it over the board.
    // Shows the mark where it stands; false if it showed already.
    bool mostrarMarca();
    // Shows the mark if it is hidden, or moves it one step in direccion; a
    // step off the board leaves it where it is.
    void moverMarca(Direccion direccion);
    // Hides the mark, which keeps its place; true if it was showing.
    bool ocultarMarca();
    bool hayMarca() const { return marcaVisible; }
    // What the mark covers on the view, where it stands.
    Zona zonaMarca();
    // The point at the centre of what the mark covers, which casillaEn maps
    // to the cell the mark stands for: where a click would play it.
    void puntoMarca(unsigned& px, unsigned& py);

    // Each view's mark. Where the mark stands before its first move.
    virtual Casilla inicioMarca() = 0;
    // Where one step in direccion takes the mark from desde (desde itself
    // where it cannot go).
    virtual Casilla pasoMarca(Casilla desde, Direccion direccion) = 0;
    // What the mark covers when it stands at c.
    virtual Zona zonaDeMarca(Casilla c) = 0;
    // Whether a step in direccion plays the marked cell instead of moving the mark.
    virtual bool pasoJuega(Direccion) { return false; }

protected:
    // The drawing every view does: brush and font ("Arial", puntos, black on
    // the button face), the status line, the second line below it when
    // segundaLinea is not empty, then every cell of juego's board with its
    // picture A, B or N of fichas, each a square of fichas.lado pixels.
    void dibujarComun(const tJuegoLogT2& juego, int puntos, const FichasJuego& fichas,
                      const std::string& segundaLinea = "");
    // One step over a grid of columnas by filas cells, stopping at its edges.
    static Casilla pasoEnRejilla(Casilla desde, Direccion direccion, unsigned columnas, unsigned filas);
    // The mark's outline, if it shows: the last thing each view draws.
    void dibujarMarca();

    // The picture at (x, y); nothing when it is not loaded.
    void dibujarImagen(int x, int y, const Imagen* imagen);

    Lienzo* lienzo;  // the window's canvas, not owned

private:
    // The line naming the side to move, centred below the board, on a cleared strip.
    void escribirTurno(const tJuegoLogT2& juego);
    // texto centred on the view's width, its top at y.
    void escribirCentrado(const std::string& texto, int y);
    // Every cell of the board with its picture A, B or N of fichas.
    void dibujarCasillas(const tJuegoLogT2& juego, const FichasJuego& fichas);

    // Where the mark stands, once it has been shown.
    Casilla& posicionMarca();

    Casilla marca{};
    bool marcaColocada = false;
    bool marcaVisible = false;
};

#endif
