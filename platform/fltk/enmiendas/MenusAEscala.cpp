// FLTK 1.3.8 lays its menus out in fixed pixels around texts of any size:
// the bar's titles 16 apart, 4 between a menu's items, 3 and 7 beside their
// texts, a border of 2. On a dense screen the texts grew with the font while
// those spaces did not: "Medio", "Guardar Como" and "Ordenador" touched the
// menu's border and the bar's titles crowded together. And it draws a
// submenu's arrow from the item's height, which made it grow faster than the
// item.
//
// Here the bar and its menus, and a drop-down list's, get a box whose border
// is as many times wider as the texts, and every item a label type of the
// program. FLTK measures it as the text at factor 1, times the factor, plus
// what FLTK's fixed spaces lack at the factor, so that every menu, item and
// title takes the room it has at factor 1, times the factor; the text is
// drawn at the font of the factor where it lies at factor 1, times the
// factor. The arrow
// FLTK draws right after the label of an item with a submenu is drawn
// instead as at factor 1, times the factor, taken over from FLTK's drawing.

#include "platform/fltk/enmiendas/MenusAEscala.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/Pantalla.h"
#include "platform/fltk/enmiendas/DibujoAEscala.h"

namespace {

// FLTK 1.3.8's fixed spaces, in pixels.
constexpr int PRIMER_TITULO = 6;    // from the bar's left edge to its first title's place
constexpr int TITULO_ABIERTO = 3;   // an open title's box begins this far left of its place
constexpr int ESPACIO_TITULOS = 16; // added to a title's width on the bar
constexpr int MARGEN_TEXTO = 3;     // a label lies this far inside its place, on each side
constexpr int MARGEN_ABIERTO = 6;   // the label of an open title, inside its box
constexpr int CAJA_ABIERTA = 12;    // an open title's box is its measure and this wide
constexpr int TEXTO_EN_CAJA = 14;   // and its label's place this much narrower than the box
constexpr int SOBRE_ELEMENTOS = 1;  // between a menu's border and its first item
constexpr int ENTRE_ELEMENTOS = 4;  // between one item's text and the next one's
constexpr int ANCHO_MENU = 7;       // added to a menu's width besides its border

constexpr Fl_Labeltype ETIQUETA_TITULO = FL_FREE_LABELTYPE;
constexpr Fl_Labeltype ETIQUETA_ELEMENTO = static_cast<Fl_Labeltype>(FL_FREE_LABELTYPE + 1);

// The arrow FLTK draws for an item with a submenu whose text band, alto
// high, starts at arriba, and whose place ends at derecha.
Triangulo flechaDeFltk(int derecha, int arriba, int alto)
{
    const int lado = (alto - 7) & -2;
    const int x = derecha - lado - 3;
    const int y = arriba + (alto - lado) / 2;
    return {x + 2, y, x + 2, y + lado, x + lado / 2 + 2, y + lado / 2};
}

// The arrow FLTK is about to draw, and the one drawn instead.
class FlechaPendiente : public SustitutoDeDibujo {
public:
    void esperar(const Triangulo& deFltk, const Triangulo& aEscala)
    {
        ventana_ = Fl_Window::current();
        deFltk_ = deFltk;
        aEscala_ = aEscala;
    }

    bool rellenar(const Triangulo& t) override
    {
        if (!ventana_ || ventana_ != Fl_Window::current() || !(t == deFltk_)) return false;
        ventana_ = nullptr;
        fl_polygon(aEscala_.x0, aEscala_.y0, aEscala_.x1, aEscala_.y1, aEscala_.x2, aEscala_.y2);
        return true;
    }

private:
    const Fl_Window* ventana_ = nullptr;
    Triangulo deFltk_{};
    Triangulo aEscala_{};
};

FlechaPendiente& pendiente()
{
    static FlechaPendiente flecha;  // lives as long as the display's drawing
    return flecha;
}

// The label's text measured at factor 1: its font size over the factor.
void medirAEscala1(const Fl_Label& l, int n, int& ancho, int& alto)
{
    fl_font(l.font, std::max(1, l.size / n));
    ancho = 0;
    alto = 0;
    fl_measure(l.value, ancho, alto);
}

void dibujarTexto(const Fl_Label& l, int x, int y, int w, int h, Fl_Align alineacion)
{
    fl_font(l.font, l.size);
    fl_color(l.color);
    fl_draw(l.value, x, y, std::max(0, w), std::max(0, h), alineacion);
}

void medirTitulo(const Fl_Label* l, int& ancho, int& alto)
{
    const int n = escalaPantalla();
    medirAEscala1(*l, n, ancho, alto);
    ancho = n * ancho + ESPACIO_TITULOS * (n - 1);
    alto *= n;
}

// On the bar, FLTK places the text as at factor 1 but for the spaces before
// it; in an open title's box, it does the same from where that box lies.
// That box takes the title's measure, which holds the bar's wider space
// between titles: its end past its width at factor 1, times the factor, is
// given back to the bar.
void dibujarTitulo(const Fl_Label* l, int x, int y, int w, int h, Fl_Align alineacion)
{
    const int n = escalaPantalla();
    const Fl_Window* ventana = Fl_Window::current();
    const bool abierto = ventana && ventana->menu_window();
    if (abierto) {
        const int finCaja = x - MARGEN_ABIERTO + w + TEXTO_EN_CAJA;
        const int sobra = (ESPACIO_TITULOS - CAJA_ABIERTA) * (n - 1);
        fl_color(FL_BACKGROUND_COLOR);
        fl_rectf(finCaja - sobra, y, sobra, h);
    }
    const int antes = (abierto ? MARGEN_ABIERTO : PRIMER_TITULO + MARGEN_TEXTO) * (n - 1);
    dibujarTexto(*l, x + antes, y, w - antes, h, alineacion);
}

// The menu's border is the factor's already (cajaAEscala).
void medirElemento(const Fl_Label* l, int& ancho, int& alto)
{
    const int n = escalaPantalla();
    medirAEscala1(*l, n, ancho, alto);
    ancho = n * ancho + ANCHO_MENU * (n - 1);
    alto = n * alto + ENTRE_ELEMENTOS * (n - 1);
}

// FLTK gives the item's text the band it measured, right below the band of
// the item before it, and its place from the menu's border inwards: the
// text goes where it lies at factor 1 and the next arrow is put there too.
void dibujarElemento(const Fl_Label* l, int x, int y, int w, int h, Fl_Align alineacion)
{
    const int n = escalaPantalla();
    const int alto1 = (h - ENTRE_ELEMENTOS * (n - 1)) / n;  // the text's band at factor 1
    const int izquierda = MARGEN_TEXTO * (n - 1);
    const int arriba = SOBRE_ELEMENTOS * (n - 1);
    dibujarTexto(*l, x + izquierda, y + arriba, w - izquierda, n * alto1, alineacion);

    // The right end of the item's place, which FLTK leaves one pixel from the border.
    const int derecha = x + w + MARGEN_TEXTO;
    const Triangulo a1 = flechaDeFltk(0, 0, alto1);
    const int dx = derecha - (n - 1), dy = y + arriba;
    pendiente().esperar(flechaDeFltk(derecha, y, h), {dx + n * a1.x0, dy + n * a1.y0, dx + n * a1.x1, dy + n * a1.y1,
                                                      dx + n * a1.x2, dy + n * a1.y2});
}

// boton and the items of its menu laid out and drawn at the factor, those
// of the first level with etiqueta.
void ponerEtiquetas(Fl_Menu_& boton, Fl_Menu_Item* menu, Fl_Labeltype etiqueta)
{
    if (escalaPantalla() <= 1 || !menu) return;
    static const bool listo = [] {
        Fl::set_labeltype(ETIQUETA_TITULO, dibujarTitulo, medirTitulo);
        Fl::set_labeltype(ETIQUETA_ELEMENTO, dibujarElemento, medirElemento);
        pendiente();
        return true;
    }();
    (void)listo;
    boton.box(cajaAEscala());  // FLTK gives the button's box to the menus it opens
    int nivel = 0;
    for (Fl_Menu_Item* m = menu;; ++m) {
        if (!m->text) {
            if (nivel == 0) break;
            --nivel;
            continue;
        }
        m->labeltype(nivel == 0 ? etiqueta : ETIQUETA_ELEMENTO);
        if (m->flags & FL_SUBMENU) ++nivel;
    }
}

}  // namespace

void ponerMenuAEscala(Fl_Menu_& barra, Fl_Menu_Item* menu) { ponerEtiquetas(barra, menu, ETIQUETA_TITULO); }

void ponerElementosAEscala(Fl_Menu_& boton, Fl_Menu_Item* menu) { ponerEtiquetas(boton, menu, ETIQUETA_ELEMENTO); }

int desplazamientoDeMenus() { return TITULO_ABIERTO * (escalaPantalla() - 1); }
