#ifndef PLATFORM_FLTK_ENMIENDAS_SITIOPARADIALOGOS_H
#define PLATFORM_FLTK_ENMIENDAS_SITIOPARADIALOGOS_H

// Whether a file dialog has the room it takes in the process's address
// space, asked before it shows: a dialog that runs out of it ends the
// program, and the match with it.

// Room for the desktop's dialog (GTK's): the address space it was seen to
// take, and within what is left besides, a thread of GLib's default stack
// size started and ended. After it has once been granted, GTK keeps its
// threads and fonts, and later dialogs ask for much less.
bool haySitioParaDialogoGtk();
// Room for FLTK's own chooser: the address space it was seen to take.
bool haySitioParaSelectorFltk();

#endif
