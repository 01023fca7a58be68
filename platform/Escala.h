#ifndef PLATFORM_ESCALA_H
#define PLATFORM_ESCALA_H

// How much larger the windows are drawn on a dense screen: a whole factor,
// read from what the desktop announces. At 96 dots per inch the factor is 1
// and every window is drawn at the sizes the program gives; at factor n every
// size, position, font and picture is n times larger. Nothing here asks the
// X server: the window layer hands over what it read.

#include <string>

// The largest factor: the piece pictures are drawn up to it.
constexpr int ESCALA_MAXIMA = 3;

// A factor asked for by the person (TABLEXO_ESCALA, --escala): the text of a
// whole number from 1 to ESCALA_MAXIMA, nothing else around it; 0 otherwise.
int leerEscalaPedida(const std::string& texto);

// The value of Xft.dpi in the X resources (the text the desktop puts in the
// RESOURCE_MANAGER property: "name:\tvalue" lines); 0 when it is not there or
// is not a positive number.
double dpiDeRecursos(const std::string& recursos);

// The factor for a screen announced at dpi dots per inch: dpi / 96 rounded to
// the nearest, halves up (2 from 144, 3 from 240), from 1 to ESCALA_MAXIMA.
int escalaDeDpi(double dpi);

// What the program finds out about the screen and the person's wishes; a
// null text is a variable that is not set.
struct AvisosEscala {
    int pedida = 0;                      // --escala, 0 when not given
    const char* variablePrograma = nullptr;  // TABLEXO_ESCALA
    const char* variableGdk = nullptr;       // GDK_SCALE: the desktop's whole factor for GTK programs
    std::string recursos;                // the X resources
};

// The factor: the person's request (the command line, then TABLEXO_ESCALA),
// else GDK_SCALE where it is a whole number from 1 (capped at ESCALA_MAXIMA),
// else the factor of Xft.dpi, else 1. A value that cannot be read is passed over.
int escalaElegida(const AvisosEscala& avisos);

#endif
