#ifndef PLATFORM_FLTK_INTERNO_H
#define PLATFORM_FLTK_INTERNO_H

// What the files of the FLTK backend share: the window whose event is being
// handled, to which the boxes it raises belong, and the frame that the
// window manager puts around a window.

#include <functional>

class Fl_Window;
class Formulario;

// Runs manejador through Aplicacion::despachar as a handler of ventana's event.
void despacharEn(Fl_Window* ventana, const std::function<void()>& manejador);

// The window whose event handler runs now; null outside the handlers.
Fl_Window* ventanaEnCurso();

// Told by the event dispatch of every act of the person inside an open menu
// other than typing a letter: a key such as Down, a click or a move of the
// mouse, any of which may move the highlight.
void actoEnMenu();

// How far the window manager's frame reaches beyond a window's client area on
// each side; all 0 without a window manager or before it has framed the window.
struct Marco {
    int izquierda = 0;
    int derecha = 0;
    int arriba = 0;
    int abajo = 0;
};
Marco marcoDe(Fl_Window* ventana);

// The program's window whose FLTK window is ventana; null for any other
// (a message box, a dialog) and for null.
Formulario* formularioDe(const Fl_Window* ventana);

// Close requests kept until no handler runs (CierresAplazados.cpp).
// Keeps the close of ventana that FLTK would drop (a modal box or an open menu holds the input).
void aplazarCierre(Fl_Window* ventana);
// Takes out of the X queue the close requests that came while the program
// blocked, and keeps them.
void recogerCierresPedidos();
// Whether ventana is to close once the present handler ends: its own close,
// or the main window's, is kept.
bool cierrePendiente(Fl_Window* ventana);
// Closes the windows whose close was kept; for the loop, between handlers.
void cumplirCierresAplazados();

#endif
