#ifndef VIEWS_UTINTERFAZGRAF3R_H
#define VIEWS_UTINTERFAZGRAF3R_H

// The Tic-tac-toe view: the board's cells of 150 pixels and one status line below.

#include "games/Utjuego3raya.h"
#include "views/Utinterfazgraft2.h"

class tInterfazGraf3R : public tInterfazGrafT2 {
public:
    explicit tInterfazGraf3R(Lienzo* lienzo) : tInterfazGrafT2(lienzo) {}

    unsigned indiceX(unsigned px) override { return px / LADO; }
    unsigned indiceY(unsigned py) override { return py / LADO; }
    void dibujar(tJuegoLogT2* juego) override;
    unsigned dameAncho() override { return ANCHO; }
    unsigned dameAlto() override { return ALTO; }

    static constexpr unsigned LADO = FICHAS_3RAYA.lado;
    static constexpr unsigned ANCHO = LADO_3RAYA * LADO;
    static constexpr unsigned ALTO = LADO_3RAYA * LADO;
    static constexpr int PUNTOS = 10;

    // The mark moves over the cells, from the centre.
    Casilla inicioMarca() override { return {1, 1}; }
    Casilla pasoMarca(Casilla desde, Direccion direccion) override { return pasoEnRejilla(desde, direccion, LADO_3RAYA, LADO_3RAYA); }
    Zona zonaDeMarca(Casilla c) override { return {int(c.x * LADO), int(c.y * LADO), int(LADO), int(LADO)}; }
};

#endif
