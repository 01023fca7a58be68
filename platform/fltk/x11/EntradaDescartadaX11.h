#ifndef PLATFORM_FLTK_X11_ENTRADADESCARTADAX11_H
#define PLATFORM_FLTK_X11_ENTRADADESCARTADAX11_H

// Input made while the program blocks, which FLTK 1.3 has no call to drop.

// Drops the clicks and keys that the X server queued while the program
// blocked, so that they are not played once the loop runs again.
void descartarEntrada();

#endif
