#ifndef PLATFORM_FLTK_ENMIENDAS_DIBUJOAESCALA_H
#define PLATFORM_FLTK_ENMIENDAS_DIBUJOAESCALA_H

// What FLTK 1.3.8 draws in fixed pixels, whatever the size of what lies
// around it, drawn at the screen's factor (escalaPantalla) instead: its
// raised box, and the triangles and clips of its drawing that a mend takes
// over.

#include <FL/Enumerations.H>

// FLTK's raised box (FL_UP_BOX) with its rings of grey as many pixels wide
// as the factor: a box type of the program's.
Fl_Boxtype cajaAEscala();

struct Triangulo {
    int x0, y0, x1, y1, x2, y2;

    bool operator==(const Triangulo& t) const
    {
        return x0 == t.x0 && y0 == t.y0 && x1 == t.x1 && y1 == t.y1 && x2 == t.x2 && y2 == t.y2;
    }
};

// A line FLTK draws through three points, or through two (the third then
// the second).
struct Quebrada {
    int x0, y0, x1, y1, x2, y2;

    bool operator==(const Quebrada& q) const
    {
        return x0 == q.x0 && y0 == q.y0 && x1 == q.x1 && y1 == q.y1 && x2 == q.x2 && y2 == q.y2;
    }
};

// Part of FLTK's drawing on the display, taken over for as long as it
// lives: every triangle FLTK fills, every line it draws through two or three
// points and every clip it sets goes through it first, in the window being
// drawn (Fl_Window::current()). What it draws itself goes straight to the
// display.
class SustitutoDeDibujo {
public:
    SustitutoDeDibujo();
    virtual ~SustitutoDeDibujo();
    SustitutoDeDibujo(const SustitutoDeDibujo&) = delete;
    SustitutoDeDibujo& operator=(const SustitutoDeDibujo&) = delete;

    // FLTK is about to fill t: true when something was drawn instead.
    virtual bool rellenar(const Triangulo& t);
    // FLTK is about to draw the line q: true when something was drawn instead.
    virtual bool trazar(const Quebrada& q);
    // FLTK is about to clip its drawing to x, y, w, h: changed where this
    // takes that clip over.
    virtual void recortar(int& x, int& y, int& w, int& h);
};

#endif
