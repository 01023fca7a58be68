#ifndef PLATFORM_FLTK_ENMIENDAS_ANCHODETEXTOLARGO_H
#define PLATFORM_FLTK_ENMIENDAS_ANCHODETEXTOLARGO_H

#include <string>

// The width in pixels of texto in the present font, however long: FLTK 1.3
// measures one run of text in 16 bits, so a run wider than about 32,767
// pixels (a path of a few thousand letters) measures as nothing. Measured in
// pieces, never split inside a character.
int anchoDeTexto(const std::string& texto);

#endif
