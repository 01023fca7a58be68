#ifndef PLATFORM_FLTK_ENMIENDAS_ICONOSDELSELECTORAESCALA_H
#define PLATFORM_FLTK_ENMIENDAS_ICONOSDELSELECTORAESCALA_H

class Fl_File_Chooser;

// On a dense screen, the icon of selector's button for a new folder drawn as
// many times larger as the windows (escalaPantalla), as the button is.
void ponerIconosDelSelectorAEscala(Fl_File_Chooser& selector);

#endif
