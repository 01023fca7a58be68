#ifndef PLATFORM_APLICACION_H
#define PLATFORM_APLICACION_H

// The application object: it runs the event loop of the program's windows,
// shows an error that escapes an event handler and keeps going, and destroys
// the windows whose closing asked for it; and the pause that holds the loop.

#include <functional>
#include <string>
#include <vector>

#include "ficheros/Imagen.h"

class Formulario;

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

// Puts on the screen everything drawn so far, then blocks for ms milliseconds
// without taking any input: clicks and keys made during the pause, or during
// the work just before it (the computer's search), are dropped, not played
// afterwards.
void pausar(int ms);

#endif
