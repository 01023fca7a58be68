#ifndef PLATFORM_FLTK_X11_ERRORESX11_H
#define PLATFORM_FLTK_X11_ERRORESX11_H

// What the program does with the X server's errors. Xlib keeps one handler
// of each kind for the whole process, and GTK, once it starts, puts its own
// in place: they end the program in English at the first refused request,
// and at the display's loss.

// Puts the program's handlers in place. A request the X server refused on
// the program's connection (a window another client destroyed, say) is told
// as a warning and passed over, as FLTK does; on any other connection (GTK's)
// it goes to the handler found in place, which GTK's own requests count on.
// A connection lost (the X server gone) ends the program with code 1 and a
// sentence in Spanish naming the program and the display. Called when the
// display opens, and again right after GTK has started: GTK puts its own in
// place then (and not at each dialog it shows).
void atenderErroresX11();

#endif
