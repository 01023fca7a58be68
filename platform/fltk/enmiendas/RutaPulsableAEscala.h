#ifndef PLATFORM_FLTK_ENMIENDAS_RUTAPULSABLEAESCALA_H
#define PLATFORM_FLTK_ENMIENDAS_RUTAPULSABLEAESCALA_H

// A file name field (Fl_File_Input) on a dense screen: the strip of its
// clickable path, above the text, as high as the screen's factor
// (escalaPantalla) makes it.

class Fl_File_Input;

// campo's strip at the factor, campo already placed and sized at the factor.
// The field keeps its place and size on the screen. At factor 1, or without
// a field, nothing changes.
void ponerRutaPulsableAEscala(Fl_File_Input* campo);

#endif
