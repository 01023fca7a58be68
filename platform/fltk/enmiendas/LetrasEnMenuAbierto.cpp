#include "platform/fltk/enmiendas/LetrasEnMenuAbierto.h"

#include <FL/Fl.H>

#include <cctype>

#include "platform/fltk/enmiendas/BarraMenu.h"

// In an open menu FLTK first matches a letter, case and all, against every
// access key of the open menus and the bar, and only then ignoring case: the
// "u" of the bar's "J&ugador" would take the key meant for "&Usuario" in an
// open submenu. Every item inside a menu has a capital access key, so a plain
// letter typed while a menu is open is matched as a capital; the bar's titles
// still take it in the second, case-blind round.
int despacharConLetrasEnMenuAbierto(int evento, Fl_Window* ventana)
{
    const bool tecla = evento == FL_KEYBOARD || evento == FL_SHORTCUT;
    const bool letra = tecla && Fl::e_length == 1 && std::isalnum(static_cast<unsigned char>(Fl::e_text[0]));
    if (letra && Fl::grab() && !Fl::event_state(FL_ALT | FL_CTRL | FL_META) && Fl::e_text[0] >= 'a' &&
        Fl::e_text[0] <= 'z')
        Fl::e_text[0] = static_cast<char>(Fl::e_text[0] - 'a' + 'A');
    const bool modificador = Fl::event_key() >= FL_Shift_L && Fl::event_key() <= FL_Alt_R;
    const bool mueve = (tecla && !modificador) || evento == FL_PUSH || evento == FL_MOVE || evento == FL_DRAG;
    if (Fl::grab() && mueve && !letra) actoEnMenu();
    return Fl::handle_(evento, ventana);
}
