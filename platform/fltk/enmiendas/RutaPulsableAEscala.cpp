// FLTK 1.3.8 draws the strip of a file name field's clickable path (a button
// for each folder of the path typed) 10 pixels high whatever the field's
// height, and takes clicks there: on a dense screen a sliver above a field
// as many times larger. Here the field's top is moved down by what the strip
// lacks, its text staying where it was, and its strip's buttons are drawn
// from the old top down, through a box type of the program's; a click in the
// room above the field reaches it as a click on its strip.

#include "platform/fltk/enmiendas/RutaPulsableAEscala.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Group.H>
#include <FL/fl_draw.H>

#include "platform/Pantalla.h"
#include "platform/fltk/enmiendas/DibujoAEscala.h"

namespace {

// FLTK's height of the strip at factor 1, and the box types the strip's
// buttons are drawn with, raised and pressed (fl_down of the first).
constexpr int ALTO_RUTA = 10;
constexpr Fl_Boxtype BOTON_RUTA = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 4);
constexpr Fl_Boxtype BOTON_RUTA_PULSADO = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + 5);

// How far the strip's buttons reach above the field's top.
int falta() { return (escalaPantalla() - 1) * ALTO_RUTA; }

void dibujarBoton(int x, int y, int w, int h, Fl_Color color)
{
    fl_draw_box(cajaAEscala(), x, y - falta(), w, h + falta(), color);
}

void dibujarBotonPulsado(int x, int y, int w, int h, Fl_Color color)
{
    fl_draw_box(FL_DOWN_BOX, x, y - falta(), w, h + falta(), color);
}

// The room above the field: its clicks go to the field's strip, as though
// they were made on it.
class RutaEncima : public Fl_Box {
public:
    RutaEncima(Fl_File_Input& campo, int alto)
        : Fl_Box(FL_NO_BOX, campo.x(), campo.y() - alto, campo.w(), alto, nullptr), campo_(campo)
    {
    }

    int handle(int evento) override
    {
        switch (evento) {
        case FL_PUSH:
        case FL_DRAG:
        case FL_RELEASE: {
            const int y = Fl::e_y;
            Fl::e_y = campo_.y();
            const int r = campo_.handle(evento);
            Fl::e_y = y;
            return evento == FL_PUSH ? 1 : r;
        }
        default:
            return Fl_Box::handle(evento);
        }
    }

private:
    Fl_File_Input& campo_;
};

}  // namespace

void ponerRutaPulsableAEscala(Fl_File_Input* campo)
{
    const int alto = falta();
    Fl_Group* grupo = campo ? campo->parent() : nullptr;
    if (alto <= 0 || !grupo) return;
    static const bool registradas = [] {
        Fl::set_boxtype(BOTON_RUTA, dibujarBoton, 0, 0, 0, 0);
        Fl::set_boxtype(BOTON_RUTA_PULSADO, dibujarBotonPulsado, 0, 0, 0, 0);
        return true;
    }();
    (void)registradas;
    campo->down_box(BOTON_RUTA);
    campo->resize(campo->x(), campo->y() + alto, campo->w(), campo->h() - alto);
    // Owned by the group, which deletes it with the chooser.
    grupo->insert(*new RutaEncima(*campo, alto), grupo->find(campo) + 1);
    grupo->init_sizes();
}
