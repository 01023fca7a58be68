#ifndef PLATFORM_FLTK_X11_VENTANADEDIALOGOX11_H
#define PLATFORM_FLTK_X11_VENTANADEDIALOGOX11_H

// A box or a chooser of the program shown as a dialog of its window, which
// FLTK 1.3 has no call for.

class Fl_Window;

// Shows ventana, not yet on the screen, as a dialog that belongs to dueno
// (none when null): the window manager finds it a dialog
// (_NET_WM_WINDOW_TYPE_DIALOG) standing for dueno (WM_TRANSIENT_FOR) the
// moment it is mapped, and so frames it without a minimise or maximise button
// of its own and keeps it with dueno. A window already shown is only raised.
void mostrarComoDialogo(Fl_Window& ventana, Fl_Window* dueno);

#endif
