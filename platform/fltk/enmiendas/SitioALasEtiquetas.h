#ifndef PLATFORM_FLTK_ENMIENDAS_SITIOALASETIQUETAS_H
#define PLATFORM_FLTK_ENMIENDAS_SITIOALASETIQUETAS_H

class Fl_Group;

// Moves right every widget of grupo whose label, drawn at its left, does not
// fit between it and the window's edge, narrowing it so that its right edge
// stays: FLTK's chooser leaves room for "Show:" only, and cuts "Mostrar:".
void dejarSitioALasEtiquetas(Fl_Group* grupo);

#endif
