#ifndef PLATFORM_FLTK_VENTANASFLTK_H
#define PLATFORM_FLTK_VENTANASFLTK_H

// The program's windows over FLTK as every part of the FLTK implementation
// sees them, the window and the mends of FLTK alike: which FLTK window is
// which program window, the window whose event is being handled, to which
// the boxes it raises belong, and the size of the texts. It stands below
// both: it uses neither.

#include <functional>

class Fl_Window;
class Formulario;

// The size of the texts in the windows, their menus and the boxes at factor
// 1, in pixels: FLTK's own normal size.
constexpr int TAMANO_LETRA = 14;

// Runs manejador through Aplicacion::despachar as a handler of ventana's event.
void despacharEn(Fl_Window* ventana, const std::function<void()>& manejador);

// The window whose event handler runs now; null outside the handlers.
Fl_Window* ventanaEnCurso();

// Tells that ventana is the FLTK window of the program's window formulario,
// from its making (registrarFormulario) to its end (olvidarFormulario).
void registrarFormulario(const Fl_Window& ventana, Formulario& formulario);
void olvidarFormulario(const Fl_Window& ventana);

// The program's window whose FLTK window is ventana; null for any other
// (a message box, a dialog) and for null.
Formulario* formularioDe(const Fl_Window* ventana);

#endif
