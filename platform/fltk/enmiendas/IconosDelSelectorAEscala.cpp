// FLTK 1.3.8's chooser draws the icon of its button for a new folder at its
// own 16 pixels whatever the button's size: on a dense screen it shrank to a
// speck in a button as many times larger as the windows. Here the button
// gets a copy of the icon enlarged by the factor, pixel for pixel.

#include "platform/fltk/enmiendas/IconosDelSelectorAEscala.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Image.H>

#include "platform/Pantalla.h"

void ponerIconosDelSelectorAEscala(Fl_File_Chooser& selector)
{
    const int n = escalaPantalla();
    Fl_Image* icono = selector.newButton->image();
    if (n <= 1 || !icono) return;
    // Made once, as every chooser shows FLTK's one icon and the factor stays;
    // kept as long as the display, which may hold a copy of its pixels.
    static Fl_Image* const grande = icono->copy(icono->w() * n, icono->h() * n);
    selector.newButton->image(grande);
}
