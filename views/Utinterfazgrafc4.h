#ifndef VIEWS_UTINTERFAZGRAFC4_H
#define VIEWS_UTINTERFAZGRAFC4_H

// The Connect 4 view: the program's board of 50-pixel cells and one status
// line below. A click picks a column only: its row is always 0, the row the
// game takes a move in.

#include "games/Utjuegoconecta4.h"
#include "views/VistaRejilla.h"

class tInterfazGrafC4 : public tInterfazRejilla<FICHAS_CONECTA4, COLUMNAS_CONECTA4, FILAS_CONECTA4, 18> {
public:
    using tInterfazRejilla::tInterfazRejilla;

    unsigned indiceY(unsigned) override { return 0; }

    // The mark picks a column: Left and Right move it, from the fourth; Down
    // drops the disc in it.
    Casilla inicioMarca() override { return {3, 0}; }
    Casilla pasoMarca(Casilla desde, Direccion direccion) override { return pasoEnRejilla(desde, direccion, COLUMNAS_CONECTA4, 1); }
    Zona zonaDeMarca(Casilla c) override { return {int(c.x * LADO), 0, int(LADO), int(dameAlto())}; }
    bool pasoJuega(Direccion direccion) override { return direccion == Direccion::ABAJO; }
};

#endif
