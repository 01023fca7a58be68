#ifndef PLATFORM_ESCALA_H
#define PLATFORM_ESCALA_H

// How much larger the windows are drawn on a dense screen: a whole factor,
// read from what the desktop announces, lowered until the windows fit the
// screen. At PIXELES_POR_PULGADA the factor is 1 and every window is drawn
// at the sizes the program gives; at factor n every size, position, font and
// picture is n times larger, up to ESCALA_MAXIMA, the pictures' largest
// factor. Nothing here asks the X server: the window layer hands over what it
// read.

#include <string>
#include <vector>

#include "ficheros/EscalasImagen.h"

// A size in pixels.
struct Medida {
    int ancho = 0;
    int alto = 0;
};

// A factor asked for by the person (TABLEXO_ESCALA, --escala): the text of a
// whole number from 1 to ESCALA_MAXIMA in decimal digits, nothing else
// around it; 0 otherwise.
int leerEscalaPedida(const std::string& texto);

// The value of Xft.dpi in the X resources (the text the desktop puts in the
// RESOURCE_MANAGER property: "name:\tvalue" lines), blanks around it left
// out; false when it is not there. The last line wins, as in the X resource
// database.
bool textoDpi(const std::string& recursos, std::string& valor);

// The dots per inch a text of Xft.dpi stands for: a decimal number (digits,
// maybe a point and more digits) above 0 whose factor is at most
// ESCALA_MAXIMA; 0 for any other text.
double leerDpi(const std::string& texto);

// The dots per inch the X resources announce (textoDpi, leerDpi); 0 when
// they announce none or one that cannot be read.
double dpiDeRecursos(const std::string& recursos);

// The factor for a screen announced at dpi dots per inch: dpi /
// PIXELES_POR_PULGADA rounded to the nearest, halves up (2 from 144, 3 from
// 240), from 1 to ESCALA_MAXIMA.
int escalaDeDpi(double dpi);

// The fewest dots per inch for which escalaDeDpi gives escala (past 1 and up
// to ESCALA_MAXIMA): halfway from the factor below.
constexpr double dpiDesdeEscala(int escala) { return PIXELES_POR_PULGADA * (escala - 0.5); }

// The largest factor from 1 to escala at which a window of size ventana at
// factor 1 (its frame included) fits in area, the screen's room for windows;
// escala when area is unknown (0 x 0), 1 when even factor 1 does not fit.
int escalaQueCabe(int escala, Medida ventana, Medida area);

// Where a window's side that starts at posicion and runs largo pixels goes so
// that it lies within the screen's room, which starts at inicio and runs
// espacio: posicion itself when it fits, else as far as it must move, never
// before inicio (a window larger than the room keeps its top and left on it).
int posicionQueCabe(int posicion, int largo, int inicio, int espacio);

// What the program finds out about the screen and the person's wishes; a
// null text is a variable that is not set.
struct AvisosEscala {
    int pedida = 0;                          // --escala, 0 when not given
    const char* variablePrograma = nullptr;  // TABLEXO_ESCALA
    const char* variableGdk = nullptr;       // GDK_SCALE: the desktop's whole factor for GTK programs
    std::string recursos;                    // the X resources
};

// The windows and the screen they go on.
struct Encaje {
    Medida ventana;  // the largest window at factor 1, its frame included
    Medida area;     // the screen's room for windows; 0 x 0 when unknown
};

// The factor: the person's request (the command line, then TABLEXO_ESCALA),
// else GDK_SCALE, else the factor of Xft.dpi, else 1; then lowered to the
// largest at which the largest window fits the screen (escalaQueCabe). Each
// value looked at that cannot be read, or is out of range, is passed over;
// for it, and for a factor lowered, a sentence in Spanish is added to
// advertencias, when given, for the person.
int escalaElegida(const AvisosEscala& avisos, const Encaje& encaje = {},
                  std::vector<std::string>* advertencias = nullptr);

#endif
