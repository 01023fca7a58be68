// What both backends share: the window whose closing ends the loop, the
// windows waiting to be destroyed, the handling of errors that escape an event
// handler, the window's creation and destruction events, and reading the
// names typed in file dialogs. Compiled into each backend's library.

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/Aplicacion.h"
#include "platform/Dialogos.h"
#include "platform/Formulario.h"
#include "support/Uerrores.h"

namespace {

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
        mostrarMensaje(textoDeError(std::current_exception()));
    }
}

void Formulario::crear()
{
    if (alCrear) alCrear();
}

void Formulario::destruir()
{
    if (destruido) return;
    destruido = true;
    if (alDestruir) alDestruir();
}

// ---- names typed in file dialogs ----

bool esCarpeta(const std::string& ruta)
{
    struct stat st {};
    return !ruta.empty() && stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string carpetaPersonal()
{
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

std::string resolverNombre(const std::string& texto, const std::string& carpeta)
{
    std::string ruta;
    if (texto == "~" || texto.rfind("~/", 0) == 0)
        ruta = carpetaPersonal() + texto.substr(1);
    else if (!texto.empty() && texto[0] == '/')
        ruta = texto;
    else
        ruta = carpeta + "/" + texto;
    // Without "." and "..", and without doubled or trailing slashes.
    std::vector<std::string> partes;
    std::string::size_type i = 0;
    while (i <= ruta.size()) {
        std::string::size_type fin = ruta.find('/', i);
        if (fin == std::string::npos) fin = ruta.size();
        const std::string parte = ruta.substr(i, fin - i);
        if (parte == "..") {
            if (!partes.empty()) partes.pop_back();
        } else if (!parte.empty() && parte != ".") {
            partes.push_back(parte);
        }
        i = fin + 1;
    }
    std::string r;
    for (const std::string& p : partes) r += "/" + p;
    return r.empty() ? "/" : r;
}

std::string carpetaExistente(const std::string& carpeta)
{
    std::string c = carpeta;
    while (!c.empty() && !esCarpeta(c)) {
        const std::string::size_type barra = c.find_last_of('/');
        if (barra == std::string::npos) return carpetaPersonal();
        c = barra == 0 ? "/" : c.substr(0, barra);
        if (c == "/") break;
    }
    return c.empty() ? carpetaPersonal() : c;
}
