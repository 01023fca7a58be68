// FLTK 1.3.8 lays its menus out in fixed pixels around texts of any size:
// the bar's titles 16 apart, 4 between a menu's items, 3 and 7 beside their
// texts, a border of 2. On a dense screen the texts grew with the font while
// those spaces did not: "Medio", "Guardar Como" and "Ordenador" touched the
// menu's border and the bar's titles crowded together. And it draws a
// submenu's arrow from the item's height, which made it grow faster than the
// item.
//
// Here the bar and its menus get a box whose border is as many times wider
// as the texts, and every item of the bar a label type of the program. FLTK
// measures it as the text at factor 1, times the factor, plus what FLTK's
// fixed spaces lack at the factor, so that every menu, item and title takes
// the room it has at factor 1, times the factor; the text is drawn at the
// font of the factor where it lies at factor 1, times the factor. The arrow
// FLTK draws right after the label of an item with a submenu is drawn
// instead as at factor 1, times the factor: the display draws through FLTK's
// own drawing but for that one triangle.

#include "platform/fltk/enmiendas/MenusAEscala.h"

#include <FL/Fl.H>
#include <FL/Fl_Device.H>
#include <FL/Fl_Menu_.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "platform/Pantalla.h"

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
constexpr Fl_Boxtype CAJA_A_ESCALA = FL_FREE_BOXTYPE;

// FLTK's raised box, which the bar and its menus have at factor 1: its rings
// of grey (fl_frame2's letters, one group a ring), each ring as many pixels
// wide as the factor, around the face.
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

struct Triangulo {
    int x0, y0, x1, y1, x2, y2;

    bool operator==(const Triangulo& t) const
    {
        return x0 == t.x0 && y0 == t.y0 && x1 == t.x1 && y1 == t.y1 && x2 == t.x2 && y2 == t.y2;
    }
};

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
struct FlechaPendiente {
    const Fl_Window* ventana = nullptr;
    Triangulo deFltk{};
    Triangulo aEscala{};
};
FlechaPendiente pendiente;

// The display's drawing, FLTK's own, but for the arrow pendiente waits for.
class DibujoConFlechaAEscala : public Fl_Xlib_Graphics_Driver {
public:
    using Fl_Xlib_Graphics_Driver::polygon;

    void polygon(int x0, int y0, int x1, int y1, int x2, int y2) override
    {
        if (pendiente.ventana && pendiente.ventana == Fl_Window::current() &&
            pendiente.deFltk == Triangulo{x0, y0, x1, y1, x2, y2}) {
            const Triangulo t = pendiente.aEscala;
            pendiente.ventana = nullptr;
            Fl_Xlib_Graphics_Driver::polygon(t.x0, t.y0, t.x1, t.y1, t.x2, t.y2);
            return;
        }
        Fl_Xlib_Graphics_Driver::polygon(x0, y0, x1, y1, x2, y2);
    }

    // The display's drawing that FLTK made, which this one stands for: kept
    // as long as the display, as FLTK keeps it.
    Fl_Graphics_Driver* deFltk = nullptr;
};

void dibujarConFlechaAEscala()
{
    static DibujoConFlechaAEscala* const dibujo = new DibujoConFlechaAEscala;  // lives as long as the display
    Fl_Display_Device* pantalla = Fl_Display_Device::display_device();
    Fl_Graphics_Driver* antes = pantalla->driver();
    if (antes == dibujo) return;
    dibujo->deFltk = antes;
    if (antes && antes->font_descriptor()) dibujo->font(antes->font(), antes->size());
    pantalla->driver(dibujo);
    if (Fl_Surface_Device::surface() == pantalla) pantalla->set_current();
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

// The menu's border is the factor's already (CAJA_A_ESCALA).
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
    pendiente.ventana = Fl_Window::current();
    pendiente.deFltk = flechaDeFltk(derecha, y, h);
    pendiente.aEscala = {dx + n * a1.x0, dy + n * a1.y0, dx + n * a1.x1, dy + n * a1.y1, dx + n * a1.x2, dy + n * a1.y2};
}

}  // namespace

void ponerMenuAEscala(Fl_Menu_& barra, Fl_Menu_Item* menu)
{
    const int n = escalaPantalla();
    if (n <= 1 || !menu) return;
    static const bool listo = [n] {
        const int borde = n * Fl::box_dx(FL_UP_BOX);
        Fl::set_boxtype(CAJA_A_ESCALA, dibujarCajaAEscala, borde, borde, 2 * borde, 2 * borde);
        Fl::set_labeltype(ETIQUETA_TITULO, dibujarTitulo, medirTitulo);
        Fl::set_labeltype(ETIQUETA_ELEMENTO, dibujarElemento, medirElemento);
        dibujarConFlechaAEscala();
        return true;
    }();
    (void)listo;
    barra.box(CAJA_A_ESCALA);  // FLTK gives the bar's box to the menus it opens
    int nivel = 0;             // 0 on the bar
    for (Fl_Menu_Item* m = menu;; ++m) {
        if (!m->text) {
            if (nivel == 0) break;
            --nivel;
            continue;
        }
        m->labeltype(nivel == 0 ? ETIQUETA_TITULO : ETIQUETA_ELEMENTO);
        if (m->flags & FL_SUBMENU) ++nivel;
    }
}

int desplazamientoDeMenus() { return TITULO_ABIERTO * (escalaPantalla() - 1); }
