// FLTK 1.3.8's file chooser lays out its filter choice at a fixed place,
// with room at its left for the English label "Show:" only: a longer label,
// such as the Spanish "Mostrar:", runs off the window's left edge. The
// widgets whose outside label does not fit are moved right to make room.

#include "platform/fltk/enmiendas/SitioALasEtiquetas.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "platform/Pantalla.h"

namespace {

// The gap FLTK leaves between a label and its widget, and the least room
// kept between the label and the window's edge, at factor 1.
constexpr int HUECO_ETIQUETA = 3;
constexpr int MARGEN_VENTANA = 8;

bool etiquetaALaIzquierda(const Fl_Widget& w)
{
    const Fl_Align a = w.align();
    return w.label() && *w.label() && (a & FL_ALIGN_LEFT) && !(a & FL_ALIGN_INSIDE) && !(a & FL_ALIGN_RIGHT);
}

}  // namespace

void dejarSitioALasEtiquetas(Fl_Group* grupo)
{
    if (!grupo) return;
    for (int i = 0; i < grupo->children(); ++i) {
        Fl_Widget* w = grupo->child(i);
        // Inside a window, FLTK places every widget from the window's left edge.
        if (w->as_window()) continue;
        if (Fl_Group* dentro = w->as_group()) dejarSitioALasEtiquetas(dentro);
        if (!etiquetaALaIzquierda(*w)) continue;
        fl_font(w->labelfont(), w->labelsize());
        int ancho = 0, alto = 0;
        fl_measure(w->label(), ancho, alto, 0);
        const int falta = (MARGEN_VENTANA + HUECO_ETIQUETA) * escalaPantalla() + ancho - w->x();
        if (falta <= 0 || falta >= w->w()) continue;
        w->resize(w->x() + falta, w->y(), w->w() - falta, w->h());
        grupo->init_sizes();  // a later resize of the chooser starts from here
        if (Fl_Window* v = w->window()) v->redraw();
    }
}
