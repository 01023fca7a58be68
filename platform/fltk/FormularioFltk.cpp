// A program window over FLTK: a fixed-size Fl_Window holding the menu bar
// and, below it, the client area, which is the window's canvas.

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/Aplicacion.h"
#include "platform/Formulario.h"
#include "platform/fltk/AreaLienzo.h"
#include "platform/fltk/Interno.h"

namespace {

Fl_Window* enCurso = nullptr;

constexpr int ALTO_MENU = 25;
constexpr int ANCHO_INICIAL = 363;
constexpr int ALTO_INICIAL = 331;

// The client area: a canvas that reports mouse releases in its own coordinates.
class AreaCliente : public AreaLienzo {
public:
    AreaCliente(Formulario& f, int x, int y, int w, int h) : AreaLienzo(x, y, w, h), dueno(f) {}

    int handle(int evento) override
    {
        if (evento == FL_PUSH) return 1;  // so that the release comes here too
        if (evento == FL_RELEASE) {
            const int px = Fl::event_x() - x();
            const int py = Fl::event_y() - y();
            Formulario& f = dueno;
            despacharEn(window(), [&f, px, py] {
                if (f.alSoltarRaton) f.alSoltarRaton(px, py);
            });
            return 1;
        }
        return AreaLienzo::handle(evento);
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

// The letter after the "&" of a caption, in lower case; 0 when it has none.
int letraDeAcceso(const char* titulo)
{
    const char* p = titulo ? std::strchr(titulo, '&') : nullptr;
    if (!p || !p[1] || p[1] == '&') return 0;
    return std::tolower(static_cast<unsigned char>(p[1]));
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

// The items from the level that starts at nivel down to item: each the item
// of its level that leads to item, item last; empty when item is not below nivel.
std::vector<const Fl_Menu_Item*> camino(const Fl_Menu_Item* nivel, const Fl_Menu_Item* item)
{
    for (const Fl_Menu_Item* m = nivel; m && m->text; m = m->next()) {
        if (m == item) return {m};
        if (m->flags & FL_SUBMENU) {
            std::vector<const Fl_Menu_Item*> dentro = camino(m + 1, item);
            if (!dentro.empty()) {
                dentro.insert(dentro.begin(), m);
                return dentro;
            }
        }
    }
    return {};
}

// The first item of the level that holds item, found from the level at nivel.
const Fl_Menu_Item* inicioDeNivel(const Fl_Menu_Item* nivel, const Fl_Menu_Item* item)
{
    const std::vector<const Fl_Menu_Item*> c = camino(nivel, item);
    return c.size() < 2 ? nivel : c[c.size() - 2] + 1;
}

// Counts the person's acts inside an open menu other than a letter, each of
// which may move the highlight away from where a shared key put it.
unsigned long actosEnMenu = 0;

// The letter typed to pick the item a menu has just returned; 0 when it was
// picked otherwise (Enter, the mouse).
int letraQueEligio()
{
    if (Fl::event() != FL_KEYBOARD && Fl::event() != FL_SHORTCUT) return 0;
    if (Fl::event_length() != 1) return 0;
    const unsigned char c = static_cast<unsigned char>(Fl::event_text()[0]);
    return std::isalnum(c) ? std::tolower(c) : 0;
}

// The bar of the window's menu. In an open menu FLTK picks the first item
// whose access key is typed; where several items of that menu share the key,
// the key here only moves the highlight to the next of them, round and round,
// and Enter picks the highlighted one. A key that one item alone has still
// picks it at once.
class BarraMenu : public Fl_Menu_Bar {
public:
    using Fl_Menu_Bar::Fl_Menu_Bar;

    int handle(int evento) override
    {
        if (!menu() || !menu()->text) return Fl_Menu_Bar::handle(evento);
        if (evento == FL_PUSH) {
            desplegar(nullptr);
            return 1;
        }
        if (evento == FL_SHORTCUT && visible_r()) {
            const Fl_Menu_Item* titulo = menu()->find_shortcut(nullptr, true);
            if (titulo && titulo->submenu()) {
                desplegar(titulo);
                return 1;
            }
        }
        return Fl_Menu_Bar::handle(evento);
    }

private:
    // Opens the menu (at titulo, when given) and picks what the person chooses.
    void desplegar(const Fl_Menu_Item* titulo)
    {
        resaltado = nullptr;
        for (;;) {
            const Fl_Menu_Item* v = menu()->pulldown(x(), y(), w(), h(), titulo, this, nullptr, 1);
            const int letra = letraQueEligio();
            if (v && letra && !v->submenu()) {
                std::vector<const Fl_Menu_Item*> mismaLetra;
                for (const Fl_Menu_Item* m = inicioDeNivel(menu(), v); m && m->text; m = m->next()) {
                    if (m->activevisible() && letraDeAcceso(m->text) == letra) mismaLetra.push_back(m);
                }
                if (mismaLetra.size() > 1) {
                    // On from where the key put the highlight before, unless the person moved it since.
                    const Fl_Menu_Item* desde = actos == actosEnMenu ? resaltado : nullptr;
                    auto i = std::find(mismaLetra.begin(), mismaLetra.end(), desde);
                    resaltado = i == mismaLetra.end() || ++i == mismaLetra.end() ? mismaLetra.front() : *i;
                    titulo = camino(menu(), resaltado).front();
                    Fl::add_timeout(0.0, llevarA, this);
                    continue;
                }
            }
            picked(v);
            return;
        }
    }

    // FLTK's bar opens a menu with nothing highlighted and takes no item to
    // start at below the bar: the keys a person would press, run inside the
    // menu as soon as it is open, move the highlight to resaltado.
    static void llevarA(void* datos)
    {
        BarraMenu* barra = static_cast<BarraMenu*>(datos);
        const std::vector<const Fl_Menu_Item*> c = camino(barra->menu(), barra->resaltado);
        std::vector<int> teclas;
        for (std::size_t nivel = 1; nivel < c.size(); ++nivel) {
            if (nivel > 1) teclas.push_back(FL_Right);  // into the submenu, on its first item
            int antes = nivel > 1 ? -1 : 0;
            for (const Fl_Menu_Item* m = c[nivel - 1] + 1; m != c[nivel]; m = m->next()) antes += m->activevisible();
            teclas.insert(teclas.end(), static_cast<std::size_t>(antes + 1), FL_Down);
        }
        for (const int tecla : teclas) {
            if (!Fl::grab()) return;
            Fl::e_keysym = tecla;
            Fl::e_state = 0;
            Fl::e_length = 0;
            Fl::e_text = const_cast<char*>("");
            Fl::handle(FL_KEYBOARD, Fl::grab());
        }
        barra->actos = actosEnMenu;
    }

    const Fl_Menu_Item* resaltado = nullptr;  // where the last shared key put the highlight
    unsigned long actos = 0;                  // actosEnMenu when it did
};

}  // namespace

void despacharEn(Fl_Window* ventana, const std::function<void()>& manejador)
{
    Fl_Window* anterior = enCurso;
    enCurso = ventana;
    Aplicacion::despachar(manejador);
    enCurso = anterior;
}

Fl_Window* ventanaEnCurso() { return enCurso; }

Formulario* formularioDe(const Fl_Window* ventana)
{
    if (!ventana || ventana->callback() != alPedirCierre) return nullptr;
    return static_cast<Formulario*>(ventana->user_data());
}

void actoEnMenu() { ++actosEnMenu; }

Marco marcoDe(Fl_Window* ventana)
{
    Marco m;
    if (!ventana || !ventana->shown() || !fl_display) return m;
    static const Atom extension = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", False);
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, quedan = 0;
    unsigned char* datos = nullptr;
    if (XGetWindowProperty(fl_display, fl_xid(ventana), extension, 0, 4, False, XA_CARDINAL, &tipo, &formato, &n,
                           &quedan, &datos) == Success &&
        datos && formato == 32 && n == 4) {
        const long* v = reinterpret_cast<const long*>(datos);
        m.izquierda = static_cast<int>(v[0]);
        m.derecha = static_cast<int>(v[1]);
        m.arriba = static_cast<int>(v[2]);
        m.abajo = static_cast<int>(v[3]);
    }
    if (datos) XFree(datos);
    return m;
}

struct Formulario::Impl {
    std::string titulo;
    Fl_Window* ventana = nullptr;  // owns the bar and the area
    BarraMenu* barra = nullptr;
    bool cerrado = false;
    AreaCliente* area = nullptr;
    std::vector<Fl_Menu_Item> elementos;  // the bar's menu, in FLTK's flat form
    std::map<const ElementoMenu*, std::size_t> indices;

    // Sizes the window to a client area of ancho x alto, fixed.
    void dimensionar(int ancho, int alto)
    {
        ventana->size_range(ancho, alto + ALTO_MENU, ancho, alto + ALTO_MENU);
        ventana->size(ancho, alto + ALTO_MENU);
        barra->resize(0, 0, ancho, ALTO_MENU);
        area->redimensionar(ancho, alto);
        area->resize(0, ALTO_MENU, ancho, alto);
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

Formulario::Formulario() : impl(new Impl)
{
    Fl_Group* actual = Fl_Group::current();
    Fl_Group::current(nullptr);
    impl->ventana = new Fl_Window(0, 0, ANCHO_INICIAL, ALTO_INICIAL + ALTO_MENU);
    impl->ventana->xclass("Tablexo");
    impl->barra = new BarraMenu(0, 0, ANCHO_INICIAL, ALTO_MENU);
    impl->area = new AreaCliente(*this, 0, ALTO_MENU, ANCHO_INICIAL, ALTO_INICIAL);
    impl->ventana->end();
    impl->ventana->resizable(nullptr);
    impl->ventana->size_range(ANCHO_INICIAL, ALTO_INICIAL + ALTO_MENU, ANCHO_INICIAL,
                              ALTO_INICIAL + ALTO_MENU);
    impl->ventana->callback(alPedirCierre, this);
    Fl_Group::current(actual);
}

Formulario::~Formulario()
{
    if (Aplicacion::principal() == this) Aplicacion::ponerPrincipal(nullptr);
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
int Formulario::anchoCliente() const { return impl->area->w(); }
int Formulario::altoCliente() const { return impl->area->h(); }

// The position of the client area's top-left corner, menu bar included: FLTK
// asks the window manager to keep it where it is put (static gravity) and the
// manager draws its frame, of a size only it knows, around it.
void Formulario::ponerPosicion(int izquierda, int arriba) { impl->ventana->position(izquierda, arriba); }
int Formulario::izquierda() const { return impl->ventana->x(); }
int Formulario::arriba() const { return impl->ventana->y(); }

void Formulario::ponerMenu(MenuPrincipal& menu)
{
    impl->elementos.clear();
    impl->indices.clear();
    impl->aplanar(menu.elementos(), true);
    impl->elementos.push_back(Fl_Menu_Item{});
    impl->barra->menu(impl->elementos.data());
    menu.alCambiar = [this](ElementoMenu& e) { impl->actualizarElemento(e); };
}

void Formulario::mostrar()
{
    impl->cerrado = false;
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
