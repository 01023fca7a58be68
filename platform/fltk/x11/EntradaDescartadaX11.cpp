// Input made while the program blocks (the computer's search, a pause) is
// dropped: FLTK 1.3 has no call for it, so the X server's queue is read here.

#include "platform/fltk/x11/EntradaDescartadaX11.h"

#include <FL/x.H>

namespace {

Bool esEntrada(Display*, XEvent* e, XPointer)
{
    return e->type == ButtonPress || e->type == ButtonRelease || e->type == KeyPress || e->type == KeyRelease;
}

}  // namespace

void descartarEntrada()
{
    if (!fl_display) return;
    XSync(fl_display, False);
    XEvent e;
    while (XCheckIfEvent(fl_display, &e, esEntrada, nullptr)) {
    }
}
