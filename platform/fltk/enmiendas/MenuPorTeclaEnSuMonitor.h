#ifndef PLATFORM_FLTK_ENMIENDAS_MENUPORTECLAENSUMONITOR_H
#define PLATFORM_FLTK_ENMIENDAS_MENUPORTECLAENSUMONITOR_H

// FLTK 1.3 keeps a menu it opens, a submenu and a drop-down list on the
// monitor under the mouse pointer, which it asks the X server for
// (XQueryPointer). Opened from the keyboard, with the pointer left on another
// monitor than the window's, the menu is pushed onto that monitor, far from
// its title.
//
// So the program answers that question itself while it handles a key: it
// defines Xlib's XQueryPointer, which FLTK calls before Xlib's own, and tells
// FLTK's connection the pointer is in the middle of the monitor of the window
// the key is for. Every other time, and on any other connection (GTK's), the
// pointer is where Xlib says.

class Fl_Window;

// For the program's dispatch of every event, around FLTK's: while it lives,
// a key's event (FL_KEYBOARD, FL_KEYUP, FL_SHORTCUT) and what it opens see
// the pointer on the monitor of ventana, the window the key is for (a
// program window or an open menu); a mouse's event, the pointer where it is.
class TeclaEnElMonitorDeSuVentana {
public:
    TeclaEnElMonitorDeSuVentana(int evento, Fl_Window* ventana);
    ~TeclaEnElMonitorDeSuVentana();
    TeclaEnElMonitorDeSuVentana(const TeclaEnElMonitorDeSuVentana&) = delete;
    TeclaEnElMonitorDeSuVentana& operator=(const TeclaEnElMonitorDeSuVentana&) = delete;

private:
    bool antes_;
    int xAntes_, yAntes_;
};

#endif
