#ifndef PLATFORM_FLTK_ENMIENDAS_DIALOGOENESPANOL_H
#define PLATFORM_FLTK_ENMIENDAS_DIALOGOENESPANOL_H

// The desktop's dialog in the program's language.

// Asks for GTK's texts in Spanish, where its Spanish catalogue is
// installed, whatever the desktop's language: to be called before GTK loads.
void pedirGtkEnEspanol();
// Whether GTK's texts will be Spanish; otherwise they are in the desktop's
// language, and so are the program's own texts in the dialog.
bool gtkEnEspanol();

#endif
