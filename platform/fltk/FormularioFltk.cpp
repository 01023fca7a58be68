// A program window over FLTK: a fixed-size Fl_Window holding the menu bar
// and, below it, the client area, which is the window's canvas. On a dense
// screen (escalaPantalla) the window is drawn larger: sizes and positions
// given to it are multiplied by the factor, those it reports and the mouse's
// points are divided by it, so the program sees the same window anywhere.


#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>

#include <map>
#include <string>
#include <vector>

#include "platform/Aplicacion.h"
#include "platform/Formulario.h"
#include "platform/Pantalla.h"
#include "platform/fltk/x11/AreaDeTrabajo.h"
#include "platform/fltk/AreaLienzo.h"
#include "platform/fltk/VentanasFltk.h"
#include "platform/fltk/enmiendas/BarraMenu.h"
#include "platform/fltk/enmiendas/MenusAEscala.h"

namespace {

// The canvas's unit for a length of v screen pixels, rounded down (also below 0).
int enUnidades(int v, int escala)
{
    return v >= 0 ? v / escala : -((-v + escala - 1) / escala);
}

// The Tecla of the key just pressed; false for any other key, or one held
// with Alt, Ctrl, Shift or the logo key (the menus' access keys among them).
bool teclaPulsada(Tecla& t)
{
    if (Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) return false;
    switch (Fl::event_key()) {
    case FL_Left: t = Tecla::IZQUIERDA; return true;
    case FL_Right: t = Tecla::DERECHA; return true;
    case FL_Up: t = Tecla::ARRIBA; return true;
    case FL_Down: t = Tecla::ABAJO; return true;
    case FL_Enter:
    case FL_KP_Enter: t = Tecla::INTRO; return true;
    case ' ': t = Tecla::ESPACIO; return true;
    default: return false;
    }
}

// The client area: a canvas that reports mouse releases in its own
// coordinates, and the keys of Tecla. It takes the window's keyboard focus,
// so that FLTK does not spend the arrows moving the focus between widgets;
// keys reach it as shortcuts too, whichever widget has the focus. An open
// menu holds every key itself.
class AreaCliente : public AreaLienzo {
public:
    AreaCliente(Formulario& f, int x, int y, int w, int h, int escala) : AreaLienzo(x, y, w, h, escala), dueno(f) {}

    int handle(int evento) override
    {
        Formulario& f = dueno;
        switch (evento) {
        case FL_PUSH: return 1;  // so that the release comes here too
        case FL_RELEASE: {
            const int px = enUnidades(Fl::event_x() - x(), escala());
            const int py = enUnidades(Fl::event_y() - y(), escala());
            despacharEn(window(), [&f, px, py] {
                if (f.alSoltarRaton) f.alSoltarRaton(px, py);
            });
            return 1;
        }
        case FL_FOCUS:
        case FL_UNFOCUS: return 1;
        case FL_KEYBOARD:
        case FL_SHORTCUT: {
            Tecla t{};
            if (!teclaPulsada(t)) return 0;
            despacharEn(window(), [&f, t] {
                if (f.alPulsarTecla) f.alPulsarTecla(t);
            });
            return 1;
        }
        default: return AreaLienzo::handle(evento);
        }
    }

private:
    Formulario& dueno;
};

// Closes the form as its close box asks; Escape reaches here too and is ignored.
void alPedirCierre(Fl_Widget* w, void* datos)
{
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    Formulario* f = static_cast<Formulario*>(datos);
    despacharEn(w->as_window(), [f] { f->cerrar(); });
}

// Alt and the caption's access letter; 0 when it has none.
int teclaDeAcceso(const std::string& titulo)
{
    const int letra = letraDeAcceso(titulo.c_str());
    return letra ? FL_ALT | letra : 0;
}

void alElegirMenu(Fl_Widget* w, void* datos)
{
    ElementoMenu* e = static_cast<ElementoMenu*>(datos);
    despacharEn(w->window(), [e] { e->pulsar(); });
}

}  // namespace

struct Formulario::Impl {
    const int escala = escalaPantalla();
    std::string titulo;
    Fl_Window* ventana = nullptr;  // owns the bar and the area
    // The room of the monitor the window is to show on, when another window
    // chose it (colocarJuntoA); empty while its own place says it.
    Rectangulo areaPrevista;
    BarraMenu* barra = nullptr;
    bool cerrado = false;
    AreaCliente* area = nullptr;
    std::vector<Fl_Menu_Item> elementos;  // the bar's menu, in FLTK's flat form
    std::map<const ElementoMenu*, std::size_t> indices;

    // Screen pixels for a length in the program's units.
    int px(int v) const { return v * escala; }

    // Sizes the window to a client area of ancho x alto, fixed.
    void dimensionar(int ancho, int alto)
    {
        const int w = px(ancho), h = px(alto), menu = px(ALTO_BARRA_MENU);
        // A window that grows (another game) stays on its monitor.
        const Rectangulo suMonitor = ventana->shown() ? areaDelMonitorDe(ventana, escala) : Rectangulo{};
        ventana->size_range(w, h + menu, w, h + menu);
        ventana->size(w, h + menu);
        barra->resize(0, 0, w, menu);
        area->redimensionar(w, h);
        area->resize(0, menu, w, h);
        if (ventana->shown()) colocarEnElArea(*ventana, escala, suMonitor);
    }

    // Appends the items of one level of the menu, each submenu closed by an empty item.
    void aplanar(const std::vector<ElementoMenu*>& nivel, bool barra)
    {
        for (ElementoMenu* e : nivel) {
            Fl_Menu_Item item{};
            item.text = e->titulo().c_str();
            // FLTK's bar opens a submenu by its access key but does not pick a plain command by it.
            if (barra && e->hijos().empty()) item.shortcut_ = teclaDeAcceso(e->titulo());
            item.callback_ = e->hijos().empty() ? alElegirMenu : nullptr;
            item.user_data_ = e;
            item.flags = (e->hijos().empty() ? 0 : FL_SUBMENU) | (e->habilitado() ? 0 : FL_MENU_INACTIVE);
            indices[e] = elementos.size();
            elementos.push_back(item);
            if (!e->hijos().empty()) {
                aplanar(e->hijos(), false);
                elementos.push_back(Fl_Menu_Item{});
            }
        }
    }

    void actualizarElemento(const ElementoMenu& e)
    {
        const auto i = indices.find(&e);
        if (i == indices.end()) return;
        Fl_Menu_Item& item = elementos[i->second];
        if (e.habilitado())
            item.activate();
        else
            item.deactivate();
        barra->redraw();
    }
};

Formulario::Formulario(int ancho, int alto) : impl(new Impl)
{
    Fl_Group* actual = Fl_Group::current();
    Fl_Group::current(nullptr);
    const int w = impl->px(ancho), h = impl->px(alto), menu = impl->px(ALTO_BARRA_MENU);
    impl->ventana = new Fl_Window(0, 0, w, h + menu);
    impl->ventana->xclass(Aplicacion::nombre().c_str());
    impl->barra = new BarraMenu(0, 0, w, menu);
    // The bar's font, and with it the open menus' (their items take the bar's size).
    impl->barra->textsize(impl->px(TAMANO_LETRA));
    impl->area = new AreaCliente(*this, 0, menu, w, h, impl->escala);
    impl->ventana->end();
    impl->ventana->resizable(nullptr);
    impl->ventana->size_range(w, h + menu, w, h + menu);
    impl->ventana->callback(alPedirCierre, this);
    Fl_Group::current(actual);
    try {
        registrarFormulario(*impl->ventana, *this);
    } catch (...) {
        delete impl->ventana;  // no destructor runs for a window that was never whole
        throw;
    }
}

Formulario::~Formulario()
{
    if (Aplicacion::principal() == this) Aplicacion::ponerPrincipal(nullptr);
    olvidarFormulario(*impl->ventana);
    delete impl->ventana;
}

void Formulario::ponerTitulo(const std::string& texto)
{
    impl->titulo = texto;
    impl->ventana->copy_label(texto.c_str());
}

const std::string& Formulario::titulo() const { return impl->titulo; }

void Formulario::ponerAnchoCliente(int ancho) { impl->dimensionar(ancho, altoCliente()); }
void Formulario::ponerAltoCliente(int alto) { impl->dimensionar(anchoCliente(), alto); }
int Formulario::anchoCliente() const { return impl->area->w() / impl->escala; }
int Formulario::altoCliente() const { return impl->area->h() / impl->escala; }

// The position of the client area's top-left corner, menu bar included: FLTK
// asks the window manager to keep it where it is put (static gravity) and the
// manager draws its frame, of a size only it knows, around it. On a dense
// screen a window the person put between two units reports the one left of
// and above it.
void Formulario::ponerPosicion(int izquierda, int arriba)
{
    impl->ventana->position(impl->px(izquierda), impl->px(arriba));
}
int Formulario::izquierda() const { return enUnidades(impl->ventana->x(), impl->escala); }

void Formulario::colocarJuntoA(const Formulario& abridor, int desplazamiento)
{
    Fl_Window& otra = *abridor.impl->ventana;
    impl->ventana->position(otra.x() + impl->px(desplazamiento), otra.y() + impl->px(desplazamiento));
    impl->areaPrevista = areaDelMonitorDe(&otra, abridor.impl->escala);
    if (impl->ventana->shown()) colocarEnElArea(*impl->ventana, impl->escala, impl->areaPrevista);
}
int Formulario::arriba() const { return enUnidades(impl->ventana->y(), impl->escala); }

void Formulario::ponerMenu(MenuPrincipal& menu)
{
    impl->elementos.clear();
    impl->indices.clear();
    impl->aplanar(menu.elementos(), true);
    impl->elementos.push_back(Fl_Menu_Item{});
    ponerMenuAEscala(*impl->barra, impl->elementos.data());
    impl->barra->menu(impl->elementos.data());
    menu.alCambiar = [this](ElementoMenu& e) { impl->actualizarElemento(e); };
}

void Formulario::mostrar()
{
    impl->cerrado = false;
    // Where the program puts a window is in its units: at a large factor, or
    // on a small monitor, it may reach past the monitor's edge.
    if (!impl->ventana->shown()) {
        const bool prevista = impl->areaPrevista.ancho > 0 && impl->areaPrevista.alto > 0;
        colocarEnElArea(*impl->ventana, impl->escala,
                        prevista ? impl->areaPrevista : areaDelMonitorDe(impl->ventana, impl->escala));
    }
    impl->ventana->show();
}

bool Formulario::visible() const { return impl->ventana->shown() && impl->ventana->visible(); }
// FLTK's visible() turns false while the window is minimised or on another desktop.
bool Formulario::abierto() const { return impl->ventana->shown() && !impl->cerrado; }

void Formulario::cerrar()
{
    AccionCierre accion = AccionCierre::OCULTAR;
    if (alCerrar) alCerrar(accion);
    impl->cerrado = true;
    impl->ventana->hide();
    if (Aplicacion::principal() == this) {
        // The main window takes the program with it: no other window may keep the loop going.
        while (Fl_Window* w = Fl::first_window()) w->hide();
        return;
    }
    if (accion == AccionCierre::LIBERAR) Aplicacion::liberarDespues(this);
}

void Formulario::repintar()
{
    impl->area->limpiar(COLOR_CARA_BOTON);
    if (alPintar) alPintar();
    impl->area->mostrar();
}

void Formulario::actualizar()
{
    impl->area->mostrar();
    Fl::flush();
}

Lienzo* Formulario::lienzo() { return impl->area; }
