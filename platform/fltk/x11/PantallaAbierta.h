#ifndef PLATFORM_FLTK_X11_PANTALLAABIERTA_H
#define PLATFORM_FLTK_X11_PANTALLAABIERTA_H

// The display is opened in one place, at the start of the program (and of
// a tool), by abrirPantalla (platform/Pantalla.h). What needs it takes it
// as open: asked for earlier, it is a fault of the program, told as one
// rather than mended by opening a display on the side.

// Throws std::logic_error when no display is open yet.
void exigirPantalla();

// Waits until the X server has carried out every request sent so far (the
// drawing among them); nothing while no display is open.
void esperarAlServidor();

#endif
