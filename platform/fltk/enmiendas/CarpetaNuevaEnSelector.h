#ifndef PLATFORM_FLTK_ENMIENDAS_CARPETANUEVAENSELECTOR_H
#define PLATFORM_FLTK_ENMIENDAS_CARPETANUEVAENSELECTOR_H

class Fl_File_Chooser;

// Makes selector's button for a new folder ask its name in a box of the
// program's, as large as the chooser, and tell in Spanish why a folder could
// not be made.
void pedirCarpetaNuevaEnCajaPropia(Fl_File_Chooser& selector);

#endif
