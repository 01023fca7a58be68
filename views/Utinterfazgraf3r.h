#ifndef VIEWS_UTINTERFAZGRAF3R_H
#define VIEWS_UTINTERFAZGRAF3R_H

// The Tic-tac-toe view: the board's cells of 150 pixels and one status line below.

#include "games/Utjuego3raya.h"
#include "views/VistaRejilla.h"

class tInterfazGraf3R : public tInterfazRejilla<FICHAS_3RAYA, LADO_3RAYA, LADO_3RAYA, 10> {
public:
    using tInterfazRejilla::tInterfazRejilla;

    // The mark moves over the cells, from the centre.
    Casilla inicioMarca() override { return {LADO_3RAYA / 2, LADO_3RAYA / 2}; }
    Casilla pasoMarca(Casilla desde, Direccion direccion) override { return pasoEnRejilla(desde, direccion, LADO_3RAYA, LADO_3RAYA); }
    Zona zonaDeMarca(Casilla c) override { return {int(c.x * LADO), int(c.y * LADO), int(LADO), int(LADO)}; }
};

#endif
