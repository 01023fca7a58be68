#include "app/tForPrincp.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/Ufabrica.h"
#include "app/Upresentacion.h"
#include "ficheros/Guardado.h"
#include "ficheros/Lectura.h"
#include "platform/Aplicacion.h"
#include "platform/Dialogos.h"
#include "ficheros/TextoMostrable.h"
#include "support/Uerrores.h"

namespace {

const char* const TITULO_INICIAL = "Tablexo";
constexpr int ANCHO_INICIAL = 363;
constexpr int ALTO_INICIAL = 331;
constexpr int IZQUIERDA_PRINCIPAL = 238;
constexpr int ARRIBA_PRINCIPAL = 145;
constexpr int DESPLAZAMIENTO_VENTANA = 30;  // a new window stands this far right and down of its opener
constexpr int PAUSA_MS = 1000;

const char* const MENSAJE_SELECCIONAR = "Debe seleccionar el juego y el jugador antes de continuar.";
const char* const MENSAJE_GANADO = "¡Felicidades! ¡Ha ganado!";
const char* const MENSAJE_PERDIDO = "Oooh, ¡ha perdido!";
const char* const MENSAJE_EMPATE = "¡Empate! Nadie ha ganado.";
const char* const MENSAJE_MOVIMIENTO = "Movimiento no válido.";
const char* const MENSAJE_JUGADOR = "Error del jugador.";
const char* const MENSAJE_RANGO = "Haga clic dentro de los limites del tablero.";
const char* const MENSAJE_SIN_PARTIDA = "Debe estar jugando a una partida para poder guardar su estado.";
const char* const MENSAJE_SU_TURNO = "¡Su turno!";

const char* const FILTRO_ABRIR = "Ficheros de juego (*.jt2)|*.JT2";
const char* const FILTRO_GUARDAR = "Ficheros binarios (*.jt2)|*.JT2";
const char* const EXTENSION = "jt2";
// The program's words in a save: the mark of the hidden name a new file has
// for an instant, and what a save that the disc did not confirm failed to do.
const char* const MARCA_GUARDADO = "tablexo";
const char* const MOTIVO_SIN_CONFIRMAR = "el disco no ha confirmado que la partida quede guardada";

// The caption of a window playing juego: "Tablexo - Conecta 4".
std::string tituloDe(const FilaJuego& juego) { return std::string(TITULO_INICIAL) + " - " + juego.nombre; }

std::vector<Casilla> elementos(ColaIter<Casilla>& cola)
{
    std::vector<Casilla> v;
    Casilla c{};
    cola.iniciar();
    while (cola.dameActual(c)) {
        v.push_back(c);
        cola.siguiente();
    }
    return v;
}

// Deletes p, if set, through its base class and sets it to null.
template <class T>
void liberar(T*& p)
{
    delete p;
    p = nullptr;
}

}  // namespace

bool Orden(TForm1* a, TForm1* b) { return std::less<TForm1*>()(a, b); }

Zona TForm1::areaMayor()
{
    Zona mayor{0, 0, ANCHO_INICIAL, ALTO_INICIAL};
    for (const PresentacionJuego& p : presentaciones()) {
        mayor.ancho = std::max(mayor.ancho, p.area.ancho);
        mayor.alto = std::max(mayor.alto, p.area.alto);
    }
    return mayor;
}

// ---- creation and destruction ----

TForm1::TForm1(TForm1* dueno) : Formulario(ANCHO_INICIAL, ALTO_INICIAL), abridor(dueno)
{
    disenar();
    construirMenu();
    conectarEventos();
    crear();
}

TForm1::~TForm1() { destruir(); }

void TForm1::disenar()
{
    ponerTitulo(TITULO_INICIAL);
    ponerPosicion(IZQUIERDA_PRINCIPAL, ARRIBA_PRINCIPAL);
    Guardar1.ponerHabilitado(false);
}

void TForm1::construirMenu()
{
    // The games in the table's order.
    for (const FilaJuego& juego : juegos())
        if (const PresentacionJuego* p = buscarPresentacion(juego.numero)) Juego1.agregar(this->*p->opcion);
    Jugador1.agregar(Aleatorio1);
    Jugador1.agregar(Concienzudo1);
    Concienzudo1.agregar(Bajo1);
    Concienzudo1.agregar(Medio1);
    Concienzudo1.agregar(Alto1);
    Partida1.agregar(Iniciar2);
    Iniciar2.agregar(Usuario1);
    Iniciar2.agregar(Ordenador1);
    Partida1.agregar(Guardar1);
    Partida1.agregar(GuardarComo1);
    Partida1.agregar(Cargar1);
    Partida1.agregar(Deshacer1);
    for (ElementoMenu* e : {&Juego1, &Jugador1, &Partida1, &OtraVentana1, &Salir2}) MainMenu1.agregar(*e);
    ponerMenu(MainMenu1);
}

void TForm1::conectarEventos()
{
    alCrear = [this] { FormCreate(); };
    alCerrar = [this](AccionCierre& accion) { FormClose(accion); };
    alDestruir = [this] { FormDestroy(); };
    alSoltarRaton = [this](int x, int y) { FormMouseUp(x, y); };
    alPulsarTecla = [this](Tecla t) { FormKeyDown(t); };
    alPintar = [this] { FormPaint(); };

    std::vector<std::pair<ElementoMenu*, void (TForm1::*)()>> manejadores = {
        {&Aleatorio1, &TForm1::Aleatorio1Click},   {&Bajo1, &TForm1::Bajo1Click},
        {&Medio1, &TForm1::Medio1Click},           {&Alto1, &TForm1::Alto1Click},
        {&Usuario1, &TForm1::Usuario1Click},       {&Ordenador1, &TForm1::Ordenador1Click},
        {&Guardar1, &TForm1::Guardar1Click},       {&GuardarComo1, &TForm1::GuardarComo1Click},
        {&Cargar1, &TForm1::Cargar1Click},         {&Deshacer1, &TForm1::Deshacer1Click},
        {&OtraVentana1, &TForm1::OtraVentana1Click}, {&Salir2, &TForm1::Salir2Click},
    };
    for (const PresentacionJuego& p : presentaciones()) manejadores.emplace_back(&(this->*p.opcion), p.alElegir);
    for (const auto& [elemento, manejador] : manejadores) {
        const auto m = manejador;
        elemento->alPulsar = [this, m] { (this->*m)(); };
    }
}

void TForm1::FormCreate()
{
    OpenDlg.filtro = FILTRO_ABRIR;
    SaveDlg.filtro = FILTRO_GUARDAR;
    SaveDlg.extensionPorDefecto = EXTENSION;
    OpenDlg.extensionPorDefecto = EXTENSION;
}

void TForm1::FormDestroy()
{
    liberarPartida();
    // Each window below takes the windows opened from it along.
    for (unsigned i = 0; i < ventanas.longitud(); ++i) {
        TForm1* ventana = ventanas[i];
        delete ventana;
    }
}

void TForm1::FormClose(AccionCierre& accion)
{
    if (!abridor) return;  // the main window: the program ends with it
    unsigned pos = 0;
    if (abridor->ventanas.buscar(this, pos)) abridor->ventanas.borrar(pos);
    accion = AccionCierre::LIBERAR;
}

// ---- the windows ----

// The new window is listed before it is let go, so that one the list has no
// room for (std::bad_alloc) is destroyed rather than lost.
void TForm1::OtraVentana1Click()
{
    std::unique_ptr<TForm1> nueva(new TForm1(this));
    nueva->colocarJuntoA(*this, DESPLAZAMIENTO_VENTANA);
    ventanas.insertar(nueva.get());
    nueva.release()->mostrar();
}

void TForm1::Salir2Click() { cerrar(); }

// ---- choice of game and opponent ----

void TForm1::Aleatorio1Click() { elegirJugador(JUGADOR_ALEATORIO, nivelJugador); }  // the level is kept
void TForm1::Bajo1Click() { elegirJugador(JUGADOR_CONCIENZUDO, NIVEL_BAJO); }
void TForm1::Medio1Click() { elegirJugador(JUGADOR_CONCIENZUDO, NIVEL_MEDIO); }
void TForm1::Alto1Click() { elegirJugador(JUGADOR_CONCIENZUDO, NIVEL_ALTO); }

const FilaJuego& TForm1::juegoDe(ElementoMenu TForm1::*opcion)
{
    for (const PresentacionJuego& p : presentaciones())
        if (p.opcion == opcion)
            if (const FilaJuego* juego = buscarJuego(p.numero)) return *juego;
    throw std::logic_error("un elemento del menú Juego sin su juego en la tabla de juegos");
}

// A choice takes effect at the next start; the running match stops at once.
void TForm1::elegirJuego(const FilaJuego& juego)
{
    detenerPartida();
    tipoJuego = juego.numero;
    hayJuego = true;
}

void TForm1::elegirJugador(std::uint8_t tipo, std::int8_t nivel)
{
    detenerPartida();
    tipoJugador = tipo;
    nivelJugador = nivel;
    hayJugador = true;
}

// ---- the match ----

tInterfazGrafT2* TForm1::crearInterfaz()
{
    const PresentacionJuego* p = buscarPresentacion(tipoJuego);
    return p ? p->crearInterfaz(lienzo()) : nullptr;
}

tJugadorAutT2* TForm1::crearJugadorPartida() { return crearJugador(tipoJuego, tipoJugador, nivelJugador); }

void TForm1::liberarPartida()
{
    liberar(juegoActual);
    liberar(interfaz);
    liberar(jugador);
    liberar(juegoAnterior);
}

void TForm1::iniciarPartida(Turno primero)
{
    const FilaJuego* juego = buscarJuego(tipoJuego);
    const PresentacionJuego* presentacion = buscarPresentacion(tipoJuego);
    if (!hayJuego || !hayJugador || !juego || !presentacion) return;
    // Until the new match is whole, none is running.
    enPartida = false;
    liberarPartida();
    nombreFichero.clear();
    historial.vaciar();
    historialAnterior.vaciar();
    Guardar1.ponerHabilitado(false);

    juegoActual = juego->crearJuego(primero);
    juegoAnterior = juego->crearJuego(primero);
    ponerAltoCliente(presentacion->area.alto);
    ponerAnchoCliente(presentacion->area.ancho);
    interfaz = crearInterfaz();
    dibujarJuego();
    jugador = crearJugadorPartida();
    ponerTitulo(tituloDe(*juego));
    enPartida = true;
}

void TForm1::detenerPartida()
{
    enPartida = false;
    liberar(juegoAnterior);
    nombreFichero.clear();
    repintar();
}

void TForm1::dibujarJuego()
{
    interfaz->dibujar(juegoActual);
    actualizar();
}

// The copies are made whole before the old ones go, so that a lack of memory
// (std::bad_alloc) leaves both as they were.
void TForm1::guardarPosicionAnterior()
{
    ColaIter<Casilla> jugadas;
    for (const Casilla& c : elementos(historial)) jugadas.encolar(c);
    tJuegoLogT2* const copia = juegoActual->clonar();
    liberar(juegoAnterior);
    juegoAnterior = copia;
    historialAnterior.intercambiar(jugadas);
}

// The move is played on a copy and recorded before the copy takes the
// position's place: a move the history has no room for is not played, so
// that a saved match always replays to the board it shows.
void TForm1::jugarYAnotar(Casilla c)
{
    std::unique_ptr<tJuegoLogT2> siguiente(juegoActual->clonar());
    siguiente->jugar(c);
    historial.encolar(c);
    liberar(juegoActual);
    juegoActual = siguiente.release();
}

void TForm1::moverOrdenador()
{
    for (;;) {
        try {
            jugarYAnotar(jugador->elegirJugada(juegoActual));
            break;
        } catch (const EJuego&) {
            // The player is asked again until the game takes its move.
        }
    }
    pausar(PAUSA_MS);
    dibujarJuego();
}

void TForm1::anunciarFinal()
{
    if (!juegoActual->finJuego()) return;
    // A drawn game still names a side in dameTurno, which is not its winner.
    if (juegoActual->empate())
        mostrarMensaje(MENSAJE_EMPATE);
    else if (juegoActual->dameTurno() == JUGADOR1)
        mostrarMensaje(MENSAJE_GANADO);
    else if (juegoActual->dameTurno() == JUGADOR2)
        mostrarMensaje(MENSAJE_PERDIDO);
}

void TForm1::Usuario1Click()
{
    primerTurno = JUGADOR1;
    iniciarPartida(JUGADOR1);
    if (!enPartida) mostrarMensaje(MENSAJE_SELECCIONAR);
}

void TForm1::Ordenador1Click()
{
    iniciarPartida(JUGADOR2);
    if (!enPartida) {
        mostrarMensaje(MENSAJE_SELECCIONAR);
        return;
    }
    primerTurno = JUGADOR2;
    moverOrdenador();
}

void TForm1::FormMouseUp(int X, int Y)
{
    // The mouse on the board puts the keyboard's mark away.
    if (enPartida && interfaz->ocultarMarca()) dibujarJuego();
    jugarEn(X, Y);
}

// The arrows show and move the view's mark; Enter and the space bar, and
// the arrow the view plays with (Down in Connect 4), play the marked cell as
// a click on it would, once the mark shows.
void TForm1::FormKeyDown(Tecla tecla)
{
    if (!enPartida) return;
    Direccion direccion = Direccion::ABAJO;
    bool juega = false;
    switch (tecla) {
    case Tecla::IZQUIERDA: direccion = Direccion::IZQUIERDA; break;
    case Tecla::DERECHA: direccion = Direccion::DERECHA; break;
    case Tecla::ARRIBA: direccion = Direccion::ARRIBA; break;
    case Tecla::ABAJO: direccion = Direccion::ABAJO; break;
    case Tecla::INTRO:
    case Tecla::ESPACIO: juega = true; break;
    }
    if (!juega && interfaz->pasoJuega(direccion)) juega = true;
    if (!juega) {
        interfaz->moverMarca(direccion);
    } else if (!interfaz->mostrarMarca()) {
        unsigned x = 0, y = 0;
        interfaz->puntoMarca(x, y);
        jugarEn(static_cast<int>(x), static_cast<int>(y));
        return;
    }
    dibujarJuego();
}

void TForm1::jugarEn(int X, int Y)
{
    try {
        if (!enPartida) return;
        if (juegoActual->finJuego()) return;
        if (juegoActual->dameTurno() == JUGADOR2) {
            // The computer's reply could not be made (memory ran out, and the
            // box said to try again): the person's next move asks for it again.
            moverOrdenador();
        } else if (juegoActual->dameTurno() == JUGADOR1) {
            guardarPosicionAnterior();
            jugarYAnotar(interfaz->casillaEn(static_cast<unsigned>(X), static_cast<unsigned>(Y)));
            dibujarJuego();
            if (!juegoActual->finJuego()) moverOrdenador();
        } else {
            return;
        }
        anunciarFinal();
    } catch (const EInterfaz&) {
        mostrarMensaje(MENSAJE_ERROR_INTERFAZ);
    } catch (const EJuego&) {
        mostrarMensaje(MENSAJE_MOVIMIENTO);
    } catch (const EJugador&) {
        mostrarMensaje(MENSAJE_JUGADOR);
    } catch (const ErrRango&) {
        mostrarMensaje(MENSAJE_RANGO);
    }
}

void TForm1::FormPaint()
{
    if (enPartida) interfaz->dibujar(juegoActual);
}

void TForm1::Deshacer1Click()
{
    if (!enPartida) return;
    std::swap(juegoActual, juegoAnterior);
    historial.intercambiar(historialAnterior);
    dibujarJuego();
}

// ---- saved games ----

PartidaGuardada TForm1::partidaActual()
{
    PartidaGuardada p;
    p.tipoJuego = tipoJuego;
    p.tipoJugador = tipoJugador;
    p.nivelJugador = nivelJugador;
    p.primerTurno = primerTurno;
    p.jugadas = elementos(historial);
    return p;
}

void TForm1::GuardarComo1Click()
{
    if (!SaveDlg.ejecutar()) return;
    nombreFichero = SaveDlg.nombreFichero;
    Guardar1.ponerHabilitado(true);
    Guardar1Click();
}

void TForm1::Guardar1Click()
{
    if (!enPartida) {
        mostrarMensaje(MENSAJE_SIN_PARTIDA);
        return;
    }
    ComoGuardar como;
    como.marca = MARCA_GUARDADO;
    como.sinConfirmar = MOTIVO_SIN_CONFIRMAR;
    std::string error;
    bool danado = false;
    if (!escribirFicheroSeguro(nombreFichero, codificarPartida(partidaActual()), como, error, &danado)) {
        SaveDlg.noSirvio(nombreFichero);
        mostrarFallo("No se ha podido guardar la partida en «" + nombreMostrable(nombreFichero) + "»: " + error + "." +
                     (danado ? "" : " El fichero que hubiera con ese nombre sigue como estaba."));
    }
}

void TForm1::Cargar1Click()
{
    if (!OpenDlg.ejecutar()) return;
    cargarPartida(OpenDlg.nombreFichero);
}

void TForm1::cargarPartida(const std::string& fichero)
{
    std::vector<std::uint8_t> datos;
    std::string error;
    if (!leerFichero(fichero, MAX_BYTES_PARTIDA, "una partida guardada", datos, error)) {
        OpenDlg.noSirvio(fichero);
        mostrarFallo("No se ha podido cargar la partida de «" + nombreMostrable(fichero) + "»: " + error + ".");
        return;
    }
    const LecturaPartida lectura = leerPartida(datos);
    if (!lectura.aceptada) {
        OpenDlg.noSirvio(fichero);
        // What a person can act on first: whether the file is a match at all.
        mostrarFallo("«" + nombreMostrable(fichero) + "» " +
                     (lectura.esPartida ? "no es una partida guardada válida: "
                                        : "no es una partida guardada de Tablexo: ") +
                     lectura.motivo + ".");
        return;
    }
    reproducirPartida(lectura.partida, fichero);
}

void TForm1::reproducirPartida(const PartidaGuardada& partida, const std::string& fichero)
{
    hayJuego = hayJugador = true;
    tipoJuego = partida.tipoJuego;
    tipoJugador = partida.tipoJugador;
    nivelJugador = partida.nivelJugador;
    primerTurno = partida.primerTurno;
    iniciarPartida(primerTurno);
    nombreFichero = fichero;
    for (const Casilla& c : partida.jugadas) {
        if (juegoActual->dameTurno() == JUGADOR1) guardarPosicionAnterior();
        jugarYAnotar(c);
        dibujarJuego();
        pausar(PAUSA_MS);
    }
    Guardar1.ponerHabilitado(true);
    // A match saved with the computer to move goes on with its move, or no
    // click would ever be taken.
    if (!juegoActual->finJuego() && juegoActual->dameTurno() == JUGADOR2) moverOrdenador();
    // A match whose last move ended it ends as it did when that move was played.
    if (juegoActual->finJuego())
        anunciarFinal();
    else
        mostrarMensaje(MENSAJE_SU_TURNO);
}
