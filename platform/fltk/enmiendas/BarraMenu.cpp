#include "platform/fltk/enmiendas/BarraMenu.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "platform/fltk/enmiendas/MenusAEscala.h"

namespace {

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

// The person's acts inside an open menu other than a letter (actoEnMenu).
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

}  // namespace

int letraDeAcceso(const char* titulo)
{
    const char* p = titulo ? std::strchr(titulo, '&') : nullptr;
    if (!p || !p[1] || p[1] == '&') return 0;
    return std::tolower(static_cast<unsigned char>(p[1]));
}

void actoEnMenu() { ++actosEnMenu; }

int BarraMenu::handle(int evento)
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

void BarraMenu::desplegar(const Fl_Menu_Item* titulo)
{
    resaltado = nullptr;
    for (;;) {
        const int d = desplazamientoDeMenus();
        const Fl_Menu_Item* v = menu()->pulldown(x() + d, y(), w() - d, h(), titulo, this, nullptr, 1);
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
void BarraMenu::llevarA(void* datos)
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
