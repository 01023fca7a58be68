#ifndef APP_UPRESENTACION_H
#define APP_UPRESENTACION_H

// How the window shows and offers each game of the table of games
// (app/Ufabrica.h): its view, the client area that view takes, and its item of
// the menu Juego with that item's handler. A view row belongs to the game row
// of the same number.

#include <cstdint>
#include <vector>

#include "platform/Lienzo.h"
#include "platform/Menu.h"
#include "views/Utinterfazgraft2.h"

class TForm1;

struct PresentacionJuego {
    std::uint8_t numero;                              // the game's number in the table of games
    Zona area;                                        // the client area of its matches, at factor 1
    tInterfazGrafT2* (*crearInterfaz)(Lienzo* lienzo);  // a new view drawing on lienzo
    ElementoMenu TForm1::*opcion;                     // its item of the menu Juego
    void (TForm1::*alElegir)();                       // what picking that item runs
};

// The view row of every game.
const std::vector<PresentacionJuego>& presentaciones();

// The view row of game tipoJuego; null for a number no game has.
const PresentacionJuego* buscarPresentacion(std::uint8_t tipoJuego);

#endif
