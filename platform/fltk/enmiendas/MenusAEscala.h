#ifndef PLATFORM_FLTK_ENMIENDAS_MENUSAESCALA_H
#define PLATFORM_FLTK_ENMIENDAS_MENUSAESCALA_H

// The menus of a window's bar on a dense screen: laid out and drawn as at
// factor 1, every space and arrow as many times larger as the texts.

class Fl_Menu_;
struct Fl_Menu_Item;

// Makes barra and the items of its menu (FLTK's flat form, ending in an
// empty item: the bar's titles and, in the submenus, the items of the menus
// they open) lay out and draw at the screen's factor (escalaPantalla). At
// factor 1 they are left as FLTK has them.
void ponerMenuAEscala(Fl_Menu_& barra, Fl_Menu_Item* menu);

// The same for boton, a button whose menu opens as a list of items below or
// over it (a drop-down list).
void ponerElementosAEscala(Fl_Menu_& boton, Fl_Menu_Item* menu);

// How far right of the bar's left edge the menus it opens are to be laid
// out (the x given to Fl_Menu_Item::pulldown), so that the open title and
// its menu lie where they lie at factor 1, times the factor.
int desplazamientoDeMenus();

#endif
