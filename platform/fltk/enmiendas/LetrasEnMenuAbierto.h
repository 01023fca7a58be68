#ifndef PLATFORM_FLTK_ENMIENDAS_LETRASENMENUABIERTO_H
#define PLATFORM_FLTK_ENMIENDAS_LETRASENMENUABIERTO_H

class Fl_Window;

// The program's dispatch of every event (Fl::event_dispatch): a letter typed
// in an open menu is matched as a capital, so that an item's access key wins
// over the bar's; every other act inside an open menu is told to the bar
// (actoEnMenu). Then FLTK's own dispatch.
int despacharConLetrasEnMenuAbierto(int evento, Fl_Window* ventana);

#endif
