#ifndef PLATFORM_FLTK_ENMIENDAS_CARPETAENSELECTOR_H
#define PLATFORM_FLTK_ENMIENDAS_CARPETAENSELECTOR_H

class Fl_File_Chooser;

// Adds to selector's window, under its first row, a line that tells the
// folder it shows ("Carpeta: /ruta"), kept up to date as the person moves
// between folders; the window grows by that line. Called before the window
// is enlarged for a dense screen and shown.
void mostrarCarpetaEnSelector(Fl_File_Chooser& selector);

#endif
