#ifndef PLATFORM_FLTK_ENMIENDAS_CIERRESAPLAZADOS_H
#define PLATFORM_FLTK_ENMIENDAS_CIERRESAPLAZADOS_H

// Close requests that cannot be carried out at once, kept until no handler runs.

class Fl_Window;
union _XEvent;

// For the program's event dispatch: keeps a close request that FLTK would
// drop because a modal box or an open menu holds the input; true when it has
// taken the event.
bool aplazarCierreSiSePerderia(int evento, Fl_Window* ventana);
// Keeps the close request that the X event e carries when it is one for a
// window of the program; true when it was. Once recogerCierresPedidos has
// run it asks nothing of the X server, so it may run while Xlib reads events.
bool guardarPeticionDeCierre(const _XEvent& e);
// Takes out of the X queue the close requests that came while the program
// blocked, and keeps them.
void recogerCierresPedidos();
// Whether ventana is to close once the present handler ends: its own close,
// or the main window's, is kept.
bool cierrePendiente(Fl_Window* ventana);
// Closes the windows whose close was kept; for the loop, between handlers.
void cumplirCierresAplazados();

#endif
