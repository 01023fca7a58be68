#ifndef TESTS_PLATFORM_SIMULADA_SIMULACION_H
#define TESTS_PLATFORM_SIMULADA_SIMULACION_H

// What the simulated platform offers the tests: a record of the messages,
// pauses and dialogs the program asked for, the answers the dialogs give,
// and the person's acts on a window (a mouse release, a key, the close box).

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Formulario.h"

class ElementoMenu;

struct Suceso {
    enum class Tipo { MENSAJE, FALLO, PAUSA, DIALOGO };  // FALLO: a box that tells of a failure
    Tipo tipo;
    std::string texto;  // the box's text; for a dialog its filter and default extension
    int ms = 0;         // the length of a pause
    // For a dialog: the folder it opens in and the name it proposes.
    std::string carpeta = "";
    std::string propuesto = "";
};

namespace simulacion {

// Everything recorded since the last reiniciar, oldest first.
const std::vector<Suceso>& sucesos();
// Only the boxes' texts, oldest first: the notices and the failures.
std::vector<std::string> mensajes();
// Only the boxes that told of a failure.
std::vector<std::string> fallos();
// The number of pauses and their total length.
int numPausas();
int msPausados();

// Queues the answer of the next dialog: a file name, or a cancel.
void responderDialogo(const std::string& fichero);
void cancelarDialogo();

// Forgets the record and the queued answers.
void reiniciar();

// A mouse button released at (x, y) of the client area, as the framework delivers it.
void soltarRaton(Formulario& f, int x, int y);
// A key pressed on the window's board, as the framework delivers it.
void pulsarTecla(Formulario& f, Tecla t);
// A menu item picked by the person (nothing when it is disabled).
void pulsarMenu(ElementoMenu& elemento);
// The close box of the window.
void pulsarCierre(Formulario& f);

// Windows created and not yet destroyed.
const std::set<const Formulario*>& formulariosVivos();
// How many times a window has been destroyed (any window; a test checks the difference).
int formulariosDestruidos();

}  // namespace simulacion

#endif
