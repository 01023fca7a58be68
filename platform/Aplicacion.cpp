// What every implementation of the application object shares: the program's
// name, the window whose closing ends the loop, the windows waiting to be
// destroyed and the handling of errors that escape an event handler.

#include <algorithm>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/Aplicacion.h"
#include "platform/Dialogos.h"
#include "platform/Formulario.h"
#include "support/Uerrores.h"

namespace {

std::string nombrePrograma;
Formulario* ventanaPrincipal = nullptr;
std::vector<Formulario*> pendientes;

// The text shown for an error that no handler caught: the message of the
// program's own errors; a library's (std::exception::what) is English and
// technical, so it is never shown.
std::string textoDeError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ErrRango& e) {
        return e.dameMensaje();
    } catch (const EJuego& e) {
        return e.dameMensaje();
    } catch (const EJugador& e) {
        return e.dameMensaje();
    } catch (const EInterfaz& e) {
        return e.dameMensaje();
    } catch (const std::bad_alloc&) {
        return "No queda memoria libre para terminar la orden. Cierre otras ventanas o programas e "
               "inténtelo de nuevo.";
    } catch (...) {
        return "Error inesperado.";
    }
}

}  // namespace

const std::string& Aplicacion::nombre() { return nombrePrograma; }
void Aplicacion::ponerNombre(std::string nombre) { nombrePrograma = std::move(nombre); }

Formulario* Aplicacion::principal() { return ventanaPrincipal; }
void Aplicacion::ponerPrincipal(Formulario* f) { ventanaPrincipal = f; }

void Aplicacion::liberarDespues(Formulario* f)
{
    if (f && std::find(pendientes.begin(), pendientes.end(), f) == pendientes.end()) pendientes.push_back(f);
}

// Destroying a window may queue others; the loop runs until none is left.
void Aplicacion::procesarPendientes()
{
    while (!pendientes.empty()) {
        Formulario* f = pendientes.front();
        pendientes.erase(pendientes.begin());
        delete f;
    }
}

void Aplicacion::despachar(const std::function<void()>& manejador)
{
    try {
        manejador();
    } catch (...) {
        mostrarFallo(textoDeError(std::current_exception()));
    }
}
