// FLTK 1.3.8's chooser never tells which folder it shows: its list starts
// with "../" and its name field holds a name, so a person who has moved
// about cannot tell where a file will go. The desktop's dialog says it
// ("Guardar en la carpeta"); here a line under the chooser's first row does,
// its path shortened from the left, where it is too long, so that the end,
// the folder itself, shows.

#include "platform/fltk/enmiendas/CarpetaEnSelector.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <string>
#include <vector>

#include "ficheros/TextoMostrable.h"
#include "platform/fltk/enmiendas/AnchoDeTextoLargo.h"

namespace {

// The line's place in the chooser's window at factor 1: under the row of the
// filter and the buttons for the favourites and a new folder, which ends 35
// pixels down; what FLTK lays out below it goes down by the line's height.
constexpr int X_LINEA = 10;
constexpr int Y_LINEA = 40;
constexpr int ALTO_LINEA = 25;
constexpr int DEBAJO_DE = 40;

const char* const ETIQUETA = "Carpeta: ";
const char* const PUNTOS = "…";

bool esContinuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of ruta that fits in ancho after "…", or ruta whole when it fits.
std::string finQueCabe(const std::string& ruta, int ancho)
{
    if (anchoDeTexto(ruta) <= ancho) return ruta;
    std::vector<std::size_t> inicios;  // where each character starts
    for (std::size_t i = 1; i < ruta.size(); ++i) {
        if (!esContinuacion(ruta[i])) inicios.push_back(i);
    }
    // The first start whose end fits: the ends get narrower as the start moves right.
    std::size_t bajo = 0, alto = inicios.size();
    while (bajo < alto) {
        const std::size_t medio = (bajo + alto) / 2;
        if (anchoDeTexto(PUNTOS + ruta.substr(inicios[medio])) <= ancho)
            alto = medio;
        else
            bajo = medio + 1;
    }
    return bajo < inicios.size() ? PUNTOS + ruta.substr(inicios[bajo]) : PUNTOS;
}

// The folder the chooser shows, as a person reads it.
std::string carpetaDe(Fl_File_Chooser& selector)
{
    const char* d = selector.directory();
    std::string carpeta = d ? d : "";
    while (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
    return carpeta.empty() ? "/" : carpeta;
}

// The line, drawn as it is: a label would read "@" and "&" in a path as marks.
class LineaCarpeta : public Fl_Widget {
public:
    LineaCarpeta(int x, int y, int w, int h, Fl_File_Chooser& s) : Fl_Widget(x, y, w, h), selector(s)
    {
        box(FL_FLAT_BOX);
        Fl::add_check(comprobar, this);
    }
    ~LineaCarpeta() override { Fl::remove_check(comprobar, this); }
    LineaCarpeta(const LineaCarpeta&) = delete;
    LineaCarpeta& operator=(const LineaCarpeta&) = delete;

    void draw() override
    {
        draw_box();
        mostrada = carpetaDe(selector);
        fl_font(labelfont(), labelsize());
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        fl_push_clip(x(), y(), w(), h());
        const int anchoEtiqueta = anchoDeTexto(ETIQUETA);
        const std::string ruta = finQueCabe(textoEscapado(mostrada), w() - anchoEtiqueta);
        const int base = y() + (h() - fl_height()) / 2 + fl_height() - fl_descent();
        fl_draw(ETIQUETA, x(), base);
        fl_draw(ruta.c_str(), static_cast<int>(ruta.size()), x() + anchoEtiqueta, base);
        fl_pop_clip();
    }

private:
    // Before each wait of the loop: the line is drawn again when the folder changed.
    static void comprobar(void* datos)
    {
        LineaCarpeta& l = *static_cast<LineaCarpeta*>(datos);
        if (carpetaDe(l.selector) != l.mostrada) l.redraw();
    }

    Fl_File_Chooser& selector;
    std::string mostrada;
};

// w and everything in it dy pixels lower; only the fields, as FLTK's resizing
// of a group would spread the move over its children once more.
void bajar(Fl_Widget* w, int dy)
{
    w->Fl_Widget::resize(w->x(), w->y() + dy, w->w(), w->h());
    if (Fl_Group* g = w->as_group()) {
        for (int i = 0; i < g->children(); ++i) bajar(g->child(i), dy);
        g->init_sizes();
    }
}

}  // namespace

void mostrarCarpetaEnSelector(Fl_File_Chooser& selector)
{
    Fl_Window* ventana = selector.newButton->top_window();
    if (!ventana) return;
    for (int i = 0; i < ventana->children(); ++i) {
        Fl_Widget* w = ventana->child(i);
        if (w->y() >= DEBAJO_DE) bajar(w, ALTO_LINEA);
    }
    ventana->Fl_Widget::resize(ventana->x(), ventana->y(), ventana->w(), ventana->h() + ALTO_LINEA);
    Fl_Group* actual = Fl_Group::current();
    Fl_Group::current(nullptr);
    ventana->add(new LineaCarpeta(X_LINEA, Y_LINEA, ventana->w() - 2 * X_LINEA, ALTO_LINEA, selector));
    Fl_Group::current(actual);
    ventana->init_sizes();
}
