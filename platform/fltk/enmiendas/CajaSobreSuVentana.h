#ifndef PLATFORM_FLTK_ENMIENDAS_CAJASOBRESUVENTANA_H
#define PLATFORM_FLTK_ENMIENDAS_CAJASOBRESUVENTANA_H

// Where the program's boxes and dialogs go: over the window they belong to,
// and wholly on the screen.

class Fl_Window;

// The measures the program's boxes share, at factor 1: the margin around
// their contents and the size of their buttons.
constexpr int MARGEN_CAJA = 20;
constexpr int ANCHO_BOTON_CAJA = 100;
constexpr int ALTO_BOTON_CAJA = 28;

// The window a box belongs to: the one whose event is being handled, else
// any window of the program; brought back first if it is minimised, since a
// box kept above a window that is not on the screen would not be seen either.
// Null when there is none on the screen.
Fl_Window* duenoDeLaCaja();

// Puts caja's frame centred on the owner's frame (on the screen without
// one), then moved wholly inside the screen's work area.
void colocarSobre(Fl_Window& caja, Fl_Window* dueno);

class Fl_Widget;

// Shows caja, a box of its present size that cannot be resized, modal, over
// dueno (colocarSobre) and a dialog of dueno's (mostrarComoDialogo), with foco
// holding the keyboard, and runs the loop until the box is hidden.
void mostrarCajaModal(Fl_Window& caja, Fl_Window* dueno, Fl_Widget& foco);

#endif
