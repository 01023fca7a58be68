#ifndef PLATFORM_FLTK_ENMIENDAS_SELECTORENMENDADO_H
#define PLATFORM_FLTK_ENMIENDAS_SELECTORENMENDADO_H

// FLTK's own file chooser, the dialog where the desktop's cannot show.

#include <string>

// FLTK's chooser, in Spanish, in the folder carpeta, with patrones in its
// form ("Description (pattern)" separated by tabs), proposing nombre (none
// when empty); false when cancelled.
bool elegirEnSelectorFltk(bool guardar, const std::string& patrones, const std::string& carpeta,
                          const std::string& nombre, std::string& elegido);

#endif
