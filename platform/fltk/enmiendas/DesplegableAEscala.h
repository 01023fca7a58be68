#ifndef PLATFORM_FLTK_ENMIENDAS_DESPLEGABLEAESCALA_H
#define PLATFORM_FLTK_ENMIENDAS_DESPLEGABLEAESCALA_H

// A drop-down list (Fl_Choice) on a dense screen: its arrow, and the menu it
// opens, as at factor 1, times the screen's factor (escalaPantalla).

#include <FL/Fl_Widget.H>

#include <memory>

class Fl_Choice;

// While it lives, desplegable's arrow is drawn at the factor, and its items,
// those added later by its callback too, lay out at the factor when it opens
// them (ponerElementosAEscala). desplegable's items are its own, put in with
// add(), and it outlives this. At factor 1, or without a list, nothing
// changes.
class DesplegableAEscala {
public:
    explicit DesplegableAEscala(Fl_Choice* desplegable);
    ~DesplegableAEscala();
    DesplegableAEscala(const DesplegableAEscala&) = delete;
    DesplegableAEscala& operator=(const DesplegableAEscala&) = delete;

private:
    class Flecha;

    static void alElegir(Fl_Widget* w, void* datos);
    void ponerElementos();

    Fl_Choice* desplegable_;
    std::unique_ptr<Flecha> flecha_;
    // The list's own callback.
    Fl_Callback* callback_ = nullptr;
    void* datos_ = nullptr;
};

#endif
