#ifndef VIEWS_UTINTERFAZGRAFC4_H
#define VIEWS_UTINTERFAZGRAFC4_H

// The Connect 4 view: the program's board of 50-pixel cells and one status
// line below. A click picks a column only: its row is always 0, the row the
// game takes a move in.

#include "games/Utjuegoconecta4.h"
#include "views/Utinterfazgraft2.h"

class tInterfazGrafC4 : public tInterfazGrafT2 {
public:
    explicit tInterfazGrafC4(Lienzo* lienzo) : tInterfazGrafT2(lienzo) {}

    unsigned indiceX(unsigned px) override { return px / LADO; }
    unsigned indiceY(unsigned) override { return 0; }
    void dibujar(tJuegoLogT2* juego) override;
    unsigned dameAncho() override { return ANCHO; }
    unsigned dameAlto() override { return ALTO; }

    static constexpr unsigned LADO = FICHAS_CONECTA4.lado;
    static constexpr unsigned ANCHO = COLUMNAS_CONECTA4 * LADO;
    static constexpr unsigned ALTO = FILAS_CONECTA4 * LADO;
    static constexpr int PUNTOS = 18;

    // The mark picks a column: Left and Right move it, from the fourth; Down
    // drops the disc in it.
    Casilla inicioMarca() override { return {3, 0}; }
    Casilla pasoMarca(Casilla desde, Direccion direccion) override { return pasoEnRejilla(desde, direccion, COLUMNAS_CONECTA4, 1); }
    Zona zonaDeMarca(Casilla c) override { return {int(c.x * LADO), 0, int(LADO), int(dameAlto())}; }
    bool pasoJuega(Direccion direccion) override { return direccion == Direccion::ABAJO; }
};

#endif
