// FLTK 1.3.8 draws a drop-down list's arrow in a box at most 20 pixels wide
// whatever the list's height: on a dense screen it stayed the size it has at
// factor 1 beside a list and a text as many times larger. Here that box and
// its triangle are taken over from FLTK's drawing and drawn as at factor 1,
// times the factor, and the list's text is clipped short of the wider box;
// its menu lays out as the bar's menus do at the factor.

#include "platform/fltk/enmiendas/DesplegableAEscala.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/Pantalla.h"
#include "platform/fltk/enmiendas/DibujoAEscala.h"
#include "platform/fltk/enmiendas/MenusAEscala.h"

namespace {

// FLTK's frame around the list, and the most its arrow's box is wide, at
// factor 1.
constexpr Fl_Boxtype MARCO = FL_DOWN_BOX;
constexpr int ANCHO_FLECHA = 20;

struct SitioDeFlecha {
    int x, y, ancho, alto;  // its box
    Triangulo triangulo;
};

// d's arrow as FLTK draws it, taking n for its factor (n = 1 is FLTK's
// own): its box at the right end inside the frame, the list's height, and
// its triangle in the middle.
SitioDeFlecha flechaDe(const Fl_Choice& d, int n)
{
    const int dx = Fl::box_dx(MARCO), dy = Fl::box_dy(MARCO);
    const int alto = d.h() - 2 * dy;
    const int ancho = std::min(alto, n * ANCHO_FLECHA);
    const int x = d.x() + d.w() - ancho - dx, y = d.y() + dy;
    const int lado = n * std::max(1, (ancho / n - 4) / 3);
    const int x1 = x + (ancho - 2 * lado - n) / 2, y1 = y + (alto - lado - n) / 2;
    return {x, y, ancho, alto, {x1, y1, x1 + lado, y1 + lado, x1 + 2 * lado, y1}};
}

// The clip FLTK sets around the list's text, left of its arrow's box.
struct Recorte {
    int x, y, w, h;

    bool operator==(const Recorte& r) const { return x == r.x && y == r.y && w == r.w && h == r.h; }
};

Recorte textoDe(const Fl_Choice& d, int n)
{
    const int dx = Fl::box_dx(MARCO), dy = Fl::box_dy(MARCO);
    const SitioDeFlecha f = flechaDe(d, n);
    return {d.x() + dx, d.y() + dy + 1, d.w() - f.ancho - 2 * dx, f.alto - 2};
}

}  // namespace

class DesplegableAEscala::Flecha : public SustitutoDeDibujo {
public:
    explicit Flecha(const Fl_Choice& d) : d_(d) {}

    bool rellenar(const Triangulo& t) override
    {
        if (Fl_Window::current() != d_.window() || !(t == flechaDe(d_, 1).triangulo)) return false;
        const SitioDeFlecha f = flechaDe(d_, escalaPantalla());
        const Fl_Color tinta = fl_color();  // the arrow's, which FLTK has set
        fl_draw_box(cajaAEscala(), f.x, f.y, f.ancho, f.alto, d_.color());
        fl_color(tinta);
        const Triangulo& a = f.triangulo;
        fl_polygon(a.x0, a.y0, a.x1, a.y1, a.x2, a.y2);
        return true;
    }

    void recortar(int& x, int& y, int& w, int& h) override
    {
        if (Fl_Window::current() != d_.window() || !(Recorte{x, y, w, h} == textoDe(d_, 1))) return;
        w = textoDe(d_, escalaPantalla()).w;
    }

private:
    const Fl_Choice& d_;
};

DesplegableAEscala::DesplegableAEscala(Fl_Choice* desplegable) : desplegable_(desplegable)
{
    if (!desplegable_ || escalaPantalla() <= 1) return;
    flecha_ = std::make_unique<Flecha>(*desplegable_);
    ponerElementos();
    callback_ = desplegable_->callback();
    datos_ = desplegable_->user_data();
    desplegable_->callback(alElegir, this);
}

DesplegableAEscala::~DesplegableAEscala()
{
    if (flecha_) desplegable_->callback(callback_, datos_);
}

void DesplegableAEscala::alElegir(Fl_Widget* w, void* datos)
{
    DesplegableAEscala& d = *static_cast<DesplegableAEscala*>(datos);
    if (d.callback_) d.callback_(w, d.datos_);
    d.ponerElementos();
}

// The list's items are its own, copied as they were added.
void DesplegableAEscala::ponerElementos()
{
    ponerElementosAEscala(*desplegable_, const_cast<Fl_Menu_Item*>(desplegable_->menu()));
}
