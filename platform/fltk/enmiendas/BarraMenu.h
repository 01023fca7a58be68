#ifndef PLATFORM_FLTK_ENMIENDAS_BARRAMENU_H
#define PLATFORM_FLTK_ENMIENDAS_BARRAMENU_H

// The bar of a window's menu, mending how FLTK 1.3's bar reads access keys.
// In an open menu FLTK picks the first item whose access key is typed; where
// several items of that menu share the key, the key here only moves the
// highlight to the next of them, round and round, and Enter picks the
// highlighted one. A key that one item alone has still picks it at once.

#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>

// The bar's height at factor 1.
constexpr int ALTO_BARRA_MENU = 25;

class BarraMenu : public Fl_Menu_Bar {
public:
    using Fl_Menu_Bar::Fl_Menu_Bar;

    int handle(int evento) override;

private:
    // Opens the menu (at titulo, when given) and picks what the person chooses.
    void desplegar(const Fl_Menu_Item* titulo);
    // Moves the highlight of the menu just opened to resaltado.
    static void llevarA(void* datos);

    const Fl_Menu_Item* resaltado = nullptr;  // where the last shared key put the highlight
    unsigned long actos = 0;                  // actosEnMenu when it did
};

// The letter after the "&" of a caption, in lower case; 0 when it has none.
int letraDeAcceso(const char* titulo);

// Told by the event dispatch of every act of the person inside an open menu
// other than typing a letter: a key such as Down, a click or a move of the
// mouse, any of which may move the highlight away from where a shared key put it.
void actoEnMenu();

#endif
