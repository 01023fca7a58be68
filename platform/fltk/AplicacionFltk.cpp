// The application object over FLTK: its event loop and the pause. The
// program's message box and file dialogs are in files of their own.

#include <FL/Fl.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Aplicacion.h"
#include "platform/Dialogos.h"
#include "platform/Formulario.h"
#include "platform/Pantalla.h"
#include "platform/fltk/enmiendas/CierresAplazados.h"
#include "platform/fltk/x11/EntradaDescartadaX11.h"
#include "platform/fltk/VentanasFltk.h"
#include "platform/fltk/enmiendas/LetrasEnMenuAbierto.h"
#include "platform/fltk/enmiendas/MenuPorTeclaEnSuMonitor.h"
#include "platform/fltk/x11/PantallaAbierta.h"

namespace {

constexpr unsigned char CARA_BOTON_R = (COLOR_CARA_BOTON >> 16) & 0xFF;
constexpr unsigned char CARA_BOTON_G = (COLOR_CARA_BOTON >> 8) & 0xFF;
constexpr unsigned char CARA_BOTON_B = COLOR_CARA_BOTON & 0xFF;

// Every event passes the program's work-arounds on its way to FLTK's dispatch.
int despacharConArreglos(int evento, Fl_Window* ventana)
{
    if (aplazarCierreSiSePerderia(evento, ventana)) return 1;
    const TeclaEnElMonitorDeSuVentana enSuMonitor(evento, ventana);
    return despacharConLetrasEnMenuAbierto(evento, ventana);
}

constexpr int BYTES_POR_PIXEL_ICONO = 4;  // red, green, blue, opacity

// Every window shown from now on carries the icon (FLTK puts it in the
// window's _NET_WM_ICON, where taskbars and switchers look); the pixels are
// the program's own, kept alive by it.
void ponerIcono(const std::vector<ImagenIcono>& icono)
{
    static std::vector<std::unique_ptr<Fl_RGB_Image>> imagenes;
    imagenes.clear();
    std::vector<const Fl_RGB_Image*> tamanos;
    for (const ImagenIcono& i : icono) {
        if (i.lado <= 0 || !i.rgba) continue;
        imagenes.push_back(std::make_unique<Fl_RGB_Image>(i.rgba, i.lado, i.lado, BYTES_POR_PIXEL_ICONO));
        tamanos.push_back(imagenes.back().get());
    }
    Fl_Window::default_icons(tamanos.data(), static_cast<int>(tamanos.size()));
}

// FLTK's own width of a scroll bar, at factor 1.
constexpr int ANCHO_BARRA_DESPLAZAMIENTO = 16;

}  // namespace

Aplicacion::Aplicacion(std::string nombre, std::vector<ImagenIcono> icono)
{
    ponerNombre(std::move(nombre));
    Fl::event_dispatch(despacharConArreglos);
    Fl::background(CARA_BOTON_R, CARA_BOTON_G, CARA_BOTON_B);
    ponerIcono(icono);
    // On a dense screen FLTK's normal size is the factor's: every widget FLTK
    // makes takes it for its texts (its own chooser, boxes and tooltips among
    // them), and an open menu keeps room by it for a submenu's arrow. Its
    // scroll bars (the chooser's list) are as many times wider, arrows and all.
    FL_NORMAL_SIZE = TAMANO_LETRA * escalaPantalla();
    Fl::scrollbar_size(ANCHO_BARRA_DESPLAZAMIENTO * escalaPantalla());
}

Aplicacion::~Aplicacion() { procesarPendientes(); }

void Aplicacion::ejecutar(Formulario& principal)
{
    ponerPrincipal(&principal);
    principal.mostrar();
    // Closed windows are destroyed here, between events, when none of their handlers runs.
    while (principal.abierto()) {
        Fl::wait();
        cumplirCierresAplazados();
        procesarPendientes();
    }
    procesarPendientes();
}

void pausar(int ms)
{
    // Whatever a menu that just closed uncovered is drawn again before the wait.
    esperarAlServidor();
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) w->redraw();
    Fl::flush();
    esperarAlServidor();
    // Nobody waits to watch a window they have closed: its work goes on at once.
    recogerCierresPedidos();
    if (!cierrePendiente(ventanaEnCurso())) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    recogerCierresPedidos();
    descartarEntrada();
}

namespace {

std::function<void()> tareaAlMostrarse;

void ejecutarTareaAlMostrarse(void*)
{
    // wait_for_expose runs the loop until the window manager has mapped the window.
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) w->wait_for_expose();
    const std::function<void()> tarea = std::move(tareaAlMostrarse);
    tareaAlMostrarse = nullptr;
    // The work is the main window's, the one window there is at the start.
    if (tarea) despacharEn(Fl::first_window(), tarea);
}

}  // namespace

void Aplicacion::alMostrarse(std::function<void()> tarea)
{
    tareaAlMostrarse = std::move(tarea);
    Fl::add_timeout(0.0, ejecutarTareaAlMostrarse);
}
