#ifndef PLATFORM_FORMULARIO_H
#define PLATFORM_FORMULARIO_H

// A top-level window: a menu bar above a client area that is a canvas.
// The program reacts to the window through its events; sizes and points are
// those of the client area, which the menu bar is not part of.

#include <functional>
#include <memory>
#include <string>

#include "platform/Lienzo.h"
#include "platform/Menu.h"

// The keys the program reacts to on a window's board (not in its menus).
enum class Tecla { IZQUIERDA, DERECHA, ARRIBA, ABAJO, INTRO, ESPACIO };

// What happens to a window once its close event has run.
enum class AccionCierre {
    OCULTAR,  // it is hidden and lives on
    LIBERAR   // it is hidden and destroyed once its closing has finished
};

class Formulario {
public:
    // A window whose client area is ancho x alto pixels.
    Formulario(int ancho, int alto);
    virtual ~Formulario();
    Formulario(const Formulario&) = delete;
    Formulario& operator=(const Formulario&) = delete;

    // The events. alCrear and alDestruir are raised by the derived window
    // (through crear and destruir), since only it is whole at those moments.
    std::function<void()> alCrear;
    std::function<void(AccionCierre&)> alCerrar;
    std::function<void()> alDestruir;
    // A mouse button released at (x, y) of the client area (which may lie outside it).
    std::function<void(int x, int y)> alSoltarRaton;
    // One of the keys of Tecla pressed in the window, without Alt, Ctrl or
    // Shift, while no menu is open: the arrows, Enter (either) and the space bar.
    std::function<void(Tecla)> alPulsarTecla;
    // The client area has been cleared and must be drawn again.
    std::function<void()> alPintar;

    void ponerTitulo(const std::string& texto);
    const std::string& titulo() const;

    void ponerAnchoCliente(int ancho);
    void ponerAltoCliente(int alto);
    int anchoCliente() const;
    int altoCliente() const;

    // Screen position of the window's top-left corner inside the window
    // manager's frame (the menu bar's corner), where a window is put.
    void ponerPosicion(int izquierda, int arriba);
    int izquierda() const;
    int arriba() const;
    // Puts the window desplazamiento units right of and below abridor's
    // left and top, on abridor's monitor: a window opened from another
    // stands beside it, wherever the other stands.
    void colocarJuntoA(const Formulario& abridor, int desplazamiento);

    // Shows the bar of menu above the client area; the menu must outlive the window.
    void ponerMenu(MenuPrincipal& menu);

    void mostrar();
    // Shown on the screen now (not minimised, hidden or on another desktop).
    bool visible() const;
    // Shown and not closed since, wherever it is: a minimised window is open.
    bool abierto() const;
    // Closes the window as its close box does: runs alCerrar, hides it, and
    // destroys it later if alCerrar asks so. Closing the application's main
    // window ends the program's loop.
    void cerrar();

    // Clears the client area to the button-face colour and runs alPintar, at once.
    void repintar();
    // Puts on the screen whatever has been drawn on the canvas so far.
    void actualizar();

    // The canvas of the client area, for the board views.
    Lienzo* lienzo();

protected:
    // To be called once at the end of the derived constructor and at the
    // start of its destructor.
    void crear();
    void destruir();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    bool destruido = false;
};

#endif
