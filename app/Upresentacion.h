#ifndef APP_UPRESENTACION_H
#define APP_UPRESENTACION_H

// How the window shows each game of the table of games (app/Ufabrica.h): its
// view and the client area that view takes. A view row belongs to the game
// row of the same number.

#include <cstdint>
#include <vector>

#include "platform/Lienzo.h"
#include "views/Utinterfazgraft2.h"

struct PresentacionJuego {
    std::uint8_t numero;                              // the game's number in the table of games
    Zona area;                                        // the client area of its matches, at factor 1
    tInterfazGrafT2* (*crearInterfaz)(Lienzo* lienzo);  // a new view drawing on lienzo
};

// The view row of every game.
const std::vector<PresentacionJuego>& presentaciones();

// The view row of game tipoJuego; null for a number no game has.
const PresentacionJuego* buscarPresentacion(std::uint8_t tipoJuego);

#endif
