#ifndef VIEWS_UTINTERFAZGRAFOT_H
#define VIEWS_UTINTERFAZGRAFOT_H

// The Othello view: the playing area and the pass column on its right,
// in 41-pixel cells, with the pass picture on top of that column; below the
// board, the status line and the disc counts.

#include <string>

#include "games/Utjuegootelo.h"
#include "views/VistaRejilla.h"

class tInterfazGrafOt : public tInterfazRejilla<FICHAS_OTELO, COLUMNA_PASAR + 1, LADO_OTELO, 10> {
public:
    using tInterfazRejilla::tInterfazRejilla;

    // juego must be an Othello game; any other game is drawn without the counts line.
    void dibujar(tJuegoLogT2* juego) override;

    // The mark moves over the playing area, from its centre; Right from its
    // last column reaches the pass picture, and Left leads back to the row it came from.
    Casilla inicioMarca() override;
    Casilla pasoMarca(Casilla desde, Direccion direccion) override;
    Zona zonaDeMarca(Casilla c) override;
};

// The counts line: "J1: 02 J2: 02" at the start of a game.
std::string lineaFichas(int fichasJ1, int fichasJ2);

#endif
