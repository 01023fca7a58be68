#ifndef PLATFORM_FLTK_ENMIENDAS_BOTONDEMENUAESCALA_H
#define PLATFORM_FLTK_ENMIENDAS_BOTONDEMENUAESCALA_H

// A menu button (Fl_Menu_Button) on a dense screen: the lines of its
// triangle as many pixels wide as the screen's factor (escalaPantalla).

#include <memory>

class Fl_Menu_Button;

// While it lives, boton's triangle is drawn at the factor; boton outlives
// it. At factor 1, or without a button, nothing changes.
class BotonDeMenuAEscala {
public:
    explicit BotonDeMenuAEscala(const Fl_Menu_Button* boton);
    ~BotonDeMenuAEscala();
    BotonDeMenuAEscala(const BotonDeMenuAEscala&) = delete;
    BotonDeMenuAEscala& operator=(const BotonDeMenuAEscala&) = delete;

private:
    class Triangulo;
    std::unique_ptr<Triangulo> triangulo_;
};

#endif
