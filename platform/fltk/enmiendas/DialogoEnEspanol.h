#ifndef PLATFORM_FLTK_ENMIENDAS_DIALOGOENESPANOL_H
#define PLATFORM_FLTK_ENMIENDAS_DIALOGOENESPANOL_H

// The desktop's dialog in the program's language.

// The gettext domain of GTK 2's texts, its own dialog's among them.
constexpr const char* DOMINIO_GTK = "gtk20";

// Asks for GTK's texts in Spanish, where its Spanish catalogue is
// installed, whatever the desktop's language: to be called before GTK loads.
void pedirGtkEnEspanol();
// Whether GTK's texts will be Spanish; otherwise they are in the desktop's
// language, and so are the program's own texts in the dialog.
bool gtkEnEspanol();

#endif
