#ifndef PLATFORM_FLTK_DIALOGOESCRITORIO_H
#define PLATFORM_FLTK_DIALOGOESCRITORIO_H

// The desktop's own file dialog, through FLTK's Fl_Native_File_Chooser.

#include <string>

// Whether the desktop's dialog can show. Debian's FLTK 1.3.8 drives GTK 2
// only: it looks GTK 3 up too, but then misses a GTK 2 call
// (gdk_x11_drawable_get_xid) and falls back to its own chooser, unmended.
// So the desktop's dialog is used when GTK 2 loads, has that call and opens
// the display. TABLEXO_DIALOGO_FLTK=1 in the environment forces the
// program's fallback, to test it or to work around a broken desktop.
bool hayDialogoDelEscritorio();

// The desktop's dialog, in the folder carpeta, with filtro in
// Fl_Native_File_Chooser's form, proposing nombre (none when empty): the save
// dialog as the name to save under, the open dialog by selecting the file of
// that name in carpeta where there is one; false when cancelled or failed.
bool elegirEnEscritorio(bool guardar, const std::string& filtro, const std::string& carpeta,
                        const std::string& nombre, std::string& elegido);

#endif
