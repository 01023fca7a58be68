#ifndef VIEWS_VISTAREJILLA_H
#define VIEWS_VISTAREJILLA_H

// What the board views share: a board of Columnas by Filas cells, each a
// square of the side of its picture set Fichas, drawn with those pictures
// and the status line below in Puntos-point letters, then the mark. Each
// view adds how its mark moves; Othello draws its pass and counts as well.

#include "views/CatalogoFichas.h"
#include "views/Utinterfazgraft2.h"

template <const FichasJuego& Fichas, unsigned Columnas, unsigned Filas, int Puntos>
class tInterfazRejilla : public tInterfazGrafT2 {
public:
    using tInterfazGrafT2::tInterfazGrafT2;

    unsigned indiceX(unsigned px) override { return px / LADO; }
    unsigned indiceY(unsigned py) override { return py / LADO; }
    void dibujar(tJuegoLogT2* juego) override
    {
        if (!juego)
            return;
        dibujarComun(*juego, PUNTOS, Fichas);
        dibujarMarca();
    }
    unsigned dameAncho() override { return ANCHO; }
    unsigned dameAlto() override { return ALTO; }

    static constexpr unsigned LADO = Fichas.lado;
    static constexpr unsigned ANCHO = Columnas * LADO;
    static constexpr unsigned ALTO = Filas * LADO;
    static constexpr int PUNTOS = Puntos;
};

#endif
