// FLTK 1.3.8 draws a menu button's triangle (the chooser's "Favoritos") as
// lines one pixel wide, a dark one and a light one, sized by its text: on a
// dense screen it grew with the text but stayed a hairline. Here those two
// lines are taken over from FLTK's drawing and drawn as wide as the factor.

#include "platform/fltk/enmiendas/BotonDeMenuAEscala.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "platform/Pantalla.h"
#include "platform/fltk/enmiendas/DibujoAEscala.h"

namespace {

// The button's two lines as FLTK draws them: the dark one down the left
// and along the top, the light one down the right.
struct Lineas {
    Quebrada oscura, clara;
};

Lineas lineasDe(const Fl_Menu_Button& b)
{
    const int lado = (b.labelsize() - 3) & -2;
    const int x = b.x() + b.w() - lado - Fl::box_dx(b.box()) - Fl::box_dw(b.box()) - 1;
    const int y = b.y() + (b.h() - lado) / 2;
    return {{x + lado / 2, y + lado, x, y, x + lado, y}, {x + lado, y, x + lado / 2, y + lado, x + lado / 2, y + lado}};
}

}  // namespace

class BotonDeMenuAEscala::Triangulo : public SustitutoDeDibujo {
public:
    explicit Triangulo(const Fl_Menu_Button& b) : b_(b) {}

    bool trazar(const Quebrada& q) override
    {
        if (Fl_Window::current() != b_.window()) return false;
        const Lineas l = lineasDe(b_);
        if (!(q == l.oscura) && !(q == l.clara)) return false;
        fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, escalaPantalla());
        fl_line(q.x0, q.y0, q.x1, q.y1, q.x2, q.y2);
        fl_line_style(0);
        return true;
    }

private:
    const Fl_Menu_Button& b_;
};

BotonDeMenuAEscala::BotonDeMenuAEscala(const Fl_Menu_Button* boton)
{
    if (boton && escalaPantalla() > 1) triangulo_ = std::make_unique<Triangulo>(*boton);
}

BotonDeMenuAEscala::~BotonDeMenuAEscala() = default;
