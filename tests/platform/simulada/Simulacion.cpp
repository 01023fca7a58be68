// The simulated platform of the tests: windows that only remember their state, a canvas
// that records the drawing, and boxes that record what they were asked.

#include <deque>
#include <optional>
#include <utility>

#include "platform/Aplicacion.h"
#include "platform/Dialogos.h"
#include "platform/Formulario.h"
#include "tests/platform/simulada/LienzoGrabador.h"
#include "tests/platform/simulada/Simulacion.h"

namespace {

// State shared by every simulated window, box and dialog, and read by the tests: the record of
// boxes, pauses and dialogs, the queue of dialog answers taken from the front, the windows alive,
// and a destruction count that reiniciar never resets.
struct Estado {
    std::vector<Suceso> sucesos;
    std::deque<std::optional<std::string>> respuestas;
    std::set<const Formulario*> vivos;
    int destruidos = 0;
};

// Built on first use, so windows created during static initialisation can already register
// themselves.
Estado& estado()
{
    static Estado e;
    return e;
}

// Only pauses pass a length; every other record keeps ms at 0, which lets msPausados sum all
// records.
void registrar(Suceso::Tipo tipo, std::string texto, int ms = 0)
{
    estado().sucesos.push_back(Suceso{tipo, std::move(texto), ms});
}

}  // namespace

// ---- the window ----

struct Formulario::Impl {
    std::string titulo = "";
    int ancho = 0;
    int alto = 0;
    int izquierda = 0;
    int arriba = 0;
    bool visible = false;
    LienzoGrabador lienzo;
};

// Each window enters the set of the living on creation and leaves it in the destructor.
Formulario::Formulario(int ancho, int alto) : impl(new Impl)
{
    impl->ancho = ancho;
    impl->alto = alto;
    estado().vivos.insert(this);
}

// Clears the application's main window when it is this one, so that it never keeps a pointer to a
// destroyed window.
Formulario::~Formulario()
{
    estado().vivos.erase(this);
    ++estado().destruidos;
    if (Aplicacion::principal() == this) Aplicacion::ponerPrincipal(nullptr);
}

void Formulario::ponerTitulo(const std::string& texto) { impl->titulo = texto; }
const std::string& Formulario::titulo() const { return impl->titulo; }
void Formulario::ponerAnchoCliente(int ancho) { impl->ancho = ancho; }
void Formulario::ponerAltoCliente(int alto) { impl->alto = alto; }
int Formulario::anchoCliente() const { return impl->ancho; }
int Formulario::altoCliente() const { return impl->alto; }

void Formulario::ponerPosicion(int izquierda, int arriba)
{
    impl->izquierda = izquierda;
    impl->arriba = arriba;
}

int Formulario::izquierda() const { return impl->izquierda; }
void Formulario::colocarJuntoA(const Formulario& abridor, int desplazamiento)
{
    ponerPosicion(abridor.izquierda() + desplazamiento, abridor.arriba() + desplazamiento);
}
int Formulario::arriba() const { return impl->arriba; }
void Formulario::ponerMenu(MenuPrincipal&) {}
void Formulario::mostrar() { impl->visible = true; }
bool Formulario::visible() const { return impl->visible; }
bool Formulario::abierto() const { return impl->visible; }

// The handler may change the action from OCULTAR. The window is hidden in every case, but the main
// window is never queued for freeing; any other is queued only when the handler asked for LIBERAR.
void Formulario::cerrar()
{
    AccionCierre accion = AccionCierre::OCULTAR;
    if (alCerrar) alCerrar(accion);
    impl->visible = false;
    if (Aplicacion::principal() == this) return;
    if (accion == AccionCierre::LIBERAR) Aplicacion::liberarDespues(this);
}

// The canvas is cleared to the button face before the handler draws, so every repaint's record
// begins with a LIMPIAR call.
void Formulario::repintar()
{
    impl->lienzo.limpiar(COLOR_CARA_BOTON);
    if (alPintar) alPintar();
}

void Formulario::actualizar() {}
Lienzo* Formulario::lienzo() { return &impl->lienzo; }

// ---- the application ----

// Windows here are never shown on a screen: the icon has nowhere to go.
Aplicacion::Aplicacion(std::string nombre, std::vector<ImagenIcono>) { ponerNombre(std::move(nombre)); }

// Runs whatever is still pending before the application goes, such as windows queued by
// liberarDespues.
Aplicacion::~Aplicacion() { procesarPendientes(); }

void Aplicacion::ejecutar(Formulario& principal)
{
    ponerPrincipal(&principal);
    principal.mostrar();
}

// A window here is on the screen as soon as it is shown.
void Aplicacion::alMostrarse(std::function<void()> tarea) { despachar(tarea); }

// ---- the boxes ----

void mostrarMensaje(const std::string& texto) { registrar(Suceso::Tipo::MENSAJE, texto); }
void mostrarFallo(const std::string& texto) { registrar(Suceso::Tipo::FALLO, texto); }

void pausar(int ms) { registrar(Suceso::Tipo::PAUSA, "", ms); }

// Records the dialog, then takes the oldest queued answer. With nothing queued, or a queued
// cancel, it returns false and chooses nothing. For example, after responderDialogo("p"), the
// answer goes to tomarElegido and ejecutar returns true.
bool DialogoFichero::ejecutar()
{
    registrar(Suceso::Tipo::DIALOGO, filtro + "\n" + extensionPorDefecto);
    // The folder and the proposed name are attached to the record just pushed, as seen before the
    // answer is taken.
    estado().sucesos.back().carpeta = carpetaInicial();
    estado().sucesos.back().propuesto = nombrePropuesto();
    std::deque<std::optional<std::string>>& respuestas = estado().respuestas;
    if (respuestas.empty()) return false;
    const std::optional<std::string> respuesta = respuestas.front();
    respuestas.pop_front();
    if (!respuesta) return false;
    tomarElegido(*respuesta);
    return true;
}

// ---- what the tests see and do ----

namespace simulacion {

const std::vector<Suceso>& sucesos() { return estado().sucesos; }

std::vector<std::string> mensajes()
{
    std::vector<std::string> textos;
    for (const Suceso& s : estado().sucesos) {
        // The failures count as messages too, so fallos() is a subset of mensajes() in the same
        // order.
        if (s.tipo == Suceso::Tipo::MENSAJE || s.tipo == Suceso::Tipo::FALLO) textos.push_back(s.texto);
    }
    return textos;
}

std::vector<std::string> fallos()
{
    std::vector<std::string> textos;
    for (const Suceso& s : estado().sucesos) {
        if (s.tipo == Suceso::Tipo::FALLO) textos.push_back(s.texto);
    }
    return textos;
}

int numPausas()
{
    int n = 0;
    for (const Suceso& s : estado().sucesos) n += s.tipo == Suceso::Tipo::PAUSA;
    return n;
}

int msPausados()
{
    int total = 0;
    for (const Suceso& s : estado().sucesos) total += s.ms;
    return total;
}

void responderDialogo(const std::string& fichero) { estado().respuestas.emplace_back(fichero); }
void cancelarDialogo() { estado().respuestas.emplace_back(std::nullopt); }

// The live windows and the destruction count are kept, which is why tests compare the count before
// and after.
void reiniciar()
{
    estado().sucesos.clear();
    estado().respuestas.clear();
}

// The task captures f, x and y by reference, so they must still exist whenever the dispatched task
// runs.
void soltarRaton(Formulario& f, int x, int y)
{
    Aplicacion::despachar([&] {
        if (f.alSoltarRaton) f.alSoltarRaton(x, y);
    });
}

void pulsarTecla(Formulario& f, Tecla t)
{
    Aplicacion::despachar([&] {
        if (f.alPulsarTecla) f.alPulsarTecla(t);
    });
}

void pulsarMenu(ElementoMenu& elemento)
{
    Aplicacion::despachar([&] { elemento.pulsar(); });
}

// Goes through cerrar, so the window's alCerrar handler decides whether it is only hidden or freed
// later.
void pulsarCierre(Formulario& f)
{
    Aplicacion::despachar([&] { f.cerrar(); });
}

const std::set<const Formulario*>& formulariosVivos() { return estado().vivos; }
int formulariosDestruidos() { return estado().destruidos; }

}  // namespace simulacion
