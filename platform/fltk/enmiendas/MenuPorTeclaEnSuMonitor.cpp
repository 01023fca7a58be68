#include "platform/fltk/enmiendas/MenuPorTeclaEnSuMonitor.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <dlfcn.h>

#include <cstdlib>

#include "platform/Pantalla.h"
#include "platform/fltk/x11/AreaDeTrabajo.h"

namespace {

// Where the pointer is told to be while a key is handled; none outside.
bool fijado = false;
int fijadoX = 0, fijadoY = 0;

using PreguntarPuntero = Bool (*)(Display*, Window, Window*, Window*, int*, int*, int*, int*, unsigned int*);

PreguntarPuntero deXlib()
{
    static const PreguntarPuntero f = reinterpret_cast<PreguntarPuntero>(dlsym(RTLD_NEXT, "XQueryPointer"));
    if (!f) std::abort();  // no Xlib below: nothing the program shows could work
    return f;
}

}  // namespace

TeclaEnElMonitorDeSuVentana::TeclaEnElMonitorDeSuVentana(int evento, Fl_Window* ventana)
    : antes_(fijado), xAntes_(fijadoX), yAntes_(fijadoY)
{
    fijado = false;
    if (evento != FL_KEYBOARD && evento != FL_KEYUP && evento != FL_SHORTCUT) return;
    if (!ventana) ventana = Fl::grab() ? Fl::grab() : Fl::first_window();
    if (!ventana) return;
    const Rectangulo area = areaDelMonitorDe(ventana->top_window(), escalaPantalla());
    if (area.ancho <= 0 || area.alto <= 0) return;
    fijado = true;
    fijadoX = area.x + area.ancho / 2;
    fijadoY = area.y + area.alto / 2;
}

TeclaEnElMonitorDeSuVentana::~TeclaEnElMonitorDeSuVentana()
{
    fijado = antes_;
    fijadoX = xAntes_;
    fijadoY = yAntes_;
}

extern "C" Bool XQueryPointer(Display* d, Window ventana, Window* raiz, Window* hija, int* xRaiz, int* yRaiz,
                              int* xVentana, int* yVentana, unsigned int* botones)
{
    const Bool r = deXlib()(d, ventana, raiz, hija, xRaiz, yRaiz, xVentana, yVentana, botones);
    // GTK's dialog, which may run under a key's handler, asks through a connection of its own.
    if (!r || !fijado || d != fl_display) return r;
    // The same move in the window's coordinates as in the root's.
    *xVentana += fijadoX - *xRaiz;
    *yVentana += fijadoY - *yRaiz;
    *xRaiz = fijadoX;
    *yRaiz = fijadoY;
    return r;
}
