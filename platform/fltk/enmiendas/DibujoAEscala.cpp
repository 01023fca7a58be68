// FLTK 1.3.8 draws some of its widgets' parts at sizes of its own, which do
// not grow with the texts on a dense screen. The mends that draw them at the
// factor share FLTK's raised box at the factor and a display whose drawing
// is FLTK's own but for what they take over.

#include "platform/fltk/enmiendas/DibujoAEscala.h"

#include <FL/Fl.H>
#include <FL/Fl_Device.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Pantalla.h"

namespace {

constexpr Fl_Boxtype CAJA_A_ESCALA = FL_FREE_BOXTYPE;

// FLTK's raised box: its rings of grey (fl_frame2's letters, one group a
// ring), each ring as many pixels wide as the factor, around the face.
constexpr const char* ANILLOS_CAJA[] = {"AAWW", "MMTT"};

void dibujarCajaAEscala(int x, int y, int w, int h, Fl_Color color)
{
    const int n = escalaPantalla();
    std::string anillos;
    for (const char* anillo : ANILLOS_CAJA) {
        for (int i = 0; i < n; ++i) anillos += anillo;
    }
    fl_frame2(anillos.c_str(), x, y, w, h);
    Fl::set_box_color(color);
    const int borde = Fl::box_dx(CAJA_A_ESCALA);
    fl_rectf(x + borde, y + borde, w - 2 * borde, h - 2 * borde);
}

std::vector<SustitutoDeDibujo*>& sustitutos()
{
    static std::vector<SustitutoDeDibujo*> lista;
    return lista;
}

// The display's drawing, FLTK's own, but for what the sustitutos take over.
class DibujoSustituido : public Fl_Xlib_Graphics_Driver {
public:
    using Fl_Xlib_Graphics_Driver::polygon;

    void polygon(int x0, int y0, int x1, int y1, int x2, int y2) override
    {
        if (!sustituyendo) {
            sustituyendo = true;
            const Triangulo t{x0, y0, x1, y1, x2, y2};
            const auto& lista = sustitutos();
            const bool hecho =
                std::any_of(lista.begin(), lista.end(), [&t](SustitutoDeDibujo* s) { return s->rellenar(t); });
            sustituyendo = false;
            if (hecho) return;
        }
        Fl_Xlib_Graphics_Driver::polygon(x0, y0, x1, y1, x2, y2);
    }

    using Fl_Xlib_Graphics_Driver::line;
    void line(int x0, int y0, int x1, int y1) override
    {
        if (!trazarSustituido({x0, y0, x1, y1, x1, y1})) Fl_Xlib_Graphics_Driver::line(x0, y0, x1, y1);
    }
    void line(int x0, int y0, int x1, int y1, int x2, int y2) override
    {
        if (!trazarSustituido({x0, y0, x1, y1, x2, y2})) Fl_Xlib_Graphics_Driver::line(x0, y0, x1, y1, x2, y2);
    }
    void push_clip(int x, int y, int w, int h) override
    {
        if (!sustituyendo) {
            for (SustitutoDeDibujo* s : sustitutos()) s->recortar(x, y, w, h);
        }
        Fl_Xlib_Graphics_Driver::push_clip(x, y, w, h);
    }

    // The display's drawing that FLTK made, which this one stands for: kept
    // as long as the display, as FLTK keeps it.
    Fl_Graphics_Driver* deFltk = nullptr;

private:
    // Whether a sustituto has drawn q instead of FLTK.
    bool trazarSustituido(const Quebrada& q)
    {
        if (sustituyendo) return false;
        sustituyendo = true;
        const auto& lista = sustitutos();
        const bool hecho = std::any_of(lista.begin(), lista.end(), [&q](SustitutoDeDibujo* s) { return s->trazar(q); });
        sustituyendo = false;
        return hecho;
    }

    bool sustituyendo = false;  // what a sustituto draws goes to the display as it is
};

void dibujarConSustitutos()
{
    static DibujoSustituido* const dibujo = new DibujoSustituido;  // lives as long as the display
    Fl_Display_Device* pantalla = Fl_Display_Device::display_device();
    Fl_Graphics_Driver* antes = pantalla->driver();
    if (antes == dibujo) return;
    dibujo->deFltk = antes;
    if (antes && antes->font_descriptor()) dibujo->font(antes->font(), antes->size());
    pantalla->driver(dibujo);
    if (Fl_Surface_Device::surface() == pantalla) pantalla->set_current();
}

}  // namespace

Fl_Boxtype cajaAEscala()
{
    static const bool registrada = [] {
        const int borde = escalaPantalla() * Fl::box_dx(FL_UP_BOX);
        Fl::set_boxtype(CAJA_A_ESCALA, dibujarCajaAEscala, borde, borde, 2 * borde, 2 * borde);
        return true;
    }();
    (void)registrada;
    return CAJA_A_ESCALA;
}

SustitutoDeDibujo::SustitutoDeDibujo()
{
    dibujarConSustitutos();
    sustitutos().push_back(this);
}

SustitutoDeDibujo::~SustitutoDeDibujo()
{
    auto& lista = sustitutos();
    lista.erase(std::remove(lista.begin(), lista.end(), this), lista.end());
}

bool SustitutoDeDibujo::rellenar(const Triangulo&) { return false; }
bool SustitutoDeDibujo::trazar(const Quebrada&) { return false; }
void SustitutoDeDibujo::recortar(int&, int&, int&, int&) {}
