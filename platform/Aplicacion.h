#ifndef PLATFORM_APLICACION_H
#define PLATFORM_APLICACION_H

// The application object: it runs the event loop of the program's windows,
// shows an error that escapes an event handler and keeps going, and destroys
// the windows whose closing asked for it.

#include <functional>
#include <string>
#include <vector>

class Formulario;

// One size of the program's icon: a square of lado pixels, 4 bytes each
// (red, green, blue, opacity), row by row from the top.
struct ImagenIcono {
    int lado;
    const unsigned char* rgba;  // lado * lado * 4 bytes that outlive the application
};

class Aplicacion {
public:
    // nombre: the program's name, which titles its message boxes and
    // names its windows' class for the desktop. icono: the program's icon
    // at the sizes the desktop picks from, which every window and box of
    // the program carries; none when empty.
    explicit Aplicacion(std::string nombre, std::vector<ImagenIcono> icono = {});
    ~Aplicacion();
    Aplicacion(const Aplicacion&) = delete;
    Aplicacion& operator=(const Aplicacion&) = delete;

    // Shows principal and runs the loop until principal is closed. The caller
    // still owns principal and destroys it afterwards.
    void ejecutar(Formulario& principal);

    // The name given to the application object; empty before it exists.
    static const std::string& nombre();

    // The window whose closing ends the loop; null outside ejecutar.
    static Formulario* principal();
    // Makes f the window whose closing ends the loop (ejecutar does it too).
    static void ponerPrincipal(Formulario* f);

    // Destroys f once the present event has been handled; twice is once.
    static void liberarDespues(Formulario* f);
    // Destroys every window waiting for it.
    static void procesarPendientes();

    // Runs an event handler; an error escaping it is shown in a message box.
    static void despachar(const std::function<void()>& manejador);

    // Runs tarea once, as an event handler, from the loop of ejecutar as soon
    // as the windows shown so far are on the screen: work that draws in the
    // main window and pauses, such as replaying a match, right at start.
    static void alMostrarse(std::function<void()> tarea);

private:
    static void ponerNombre(std::string nombre);
};

// Whether a display exists on which a window could be shown.
bool pantallaDisponible();
// The name of the display the windows are shown on, as the environment
// gives it (":0", for instance); empty when none is named.
std::string nombrePantalla();

// The factor by which the windows are drawn larger on a dense screen
// (platform/Escala.h): the one fijarEscala gave, else the one the person's
// environment or the desktop announces, found out on the first call and kept.
// Windows, canvases and boxes take sizes and points at factor 1 and draw them
// this many times larger.
int escalaPantalla();
// The person's choice of factor, 1 to ESCALA_MAXIMA (0: the desktop's), made
// before the first call of escalaPantalla.
void fijarEscala(int n);
// The largest client area a window of the program takes, at factor 1, given
// before the first call of escalaPantalla: the factor is lowered until such a
// window, with its menu bar and the window manager's frame, fits the
// screen's work area. Without it the factor is not lowered.
void fijarAreaMayor(int ancho, int alto);
// What choosing the factor has to tell the person, one sentence each, in
// Spanish: a value passed over, a factor lowered to fit the screen. The
// factor is chosen first if it was not yet.
const std::vector<std::string>& advertenciasEscala();

// Puts on the screen everything drawn so far, then blocks for ms milliseconds
// without taking any input: clicks and keys made during the pause, or during
// the work just before it (the computer's search), are dropped, not played
// afterwards.
void pausar(int ms);

#endif
