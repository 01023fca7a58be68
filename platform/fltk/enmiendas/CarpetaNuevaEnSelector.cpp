// FLTK 1.3.8's chooser asks a new folder's name in fl_input's box, which it
// lays out in fixed pixels: on a dense screen its field is lower than the
// text in it and its buttons crowd their labels. A folder it cannot make it
// tells with the system's English words (strerror). Here its button for a
// new folder opens a box of the program's instead, as many times larger as
// the windows (escalaPantalla), over the chooser; the name is read against
// the folder the chooser shows, as the chooser's name field is, and the
// chooser then shows the new folder.

#include "platform/fltk/enmiendas/CarpetaNuevaEnSelector.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

#include <string>

#include "ficheros/Causas.h"
#include "ficheros/Rutas.h"
#include "platform/Aplicacion.h"
#include "platform/Dialogos.h"
#include "platform/Pantalla.h"
#include "ficheros/TextoMostrable.h"
#include "platform/fltk/TextosDeCajas.h"
#include "platform/fltk/enmiendas/CajaSobreSuVentana.h"

namespace {

// The box's measures at factor 1; its field is as high as its buttons.
constexpr int ANCHO_CAMPO = 320;
constexpr int ALTO_ETIQUETA = 20;
constexpr int ENTRE_BOTONES = 10;

struct Respuesta {
    Fl_Window* caja;
    bool aceptada = false;
};

void alAceptar(Fl_Widget*, void* datos)
{
    Respuesta& r = *static_cast<Respuesta*>(datos);
    r.aceptada = true;
    r.caja->hide();
}

// Cancelar, the close box and Escape.
void alCancelar(Fl_Widget*, void* datos) { static_cast<Respuesta*>(datos)->caja->hide(); }

// The name typed in the box over the chooser's window; false when cancelled.
bool pedirNombre(Fl_Window* selector, std::string& nombre)
{
    const int n = escalaPantalla();
    const int margen = n * MARGEN_CAJA, anchoBoton = n * ANCHO_BOTON_CAJA, altoBoton = n * ALTO_BOTON_CAJA;
    const int ancho = margen + n * ANCHO_CAMPO + margen;
    const int alto = margen + n * ALTO_ETIQUETA + altoBoton + margen + altoBoton + margen;
    Fl_Group* actual = Fl_Group::current();
    Fl_Group::current(nullptr);
    Fl_Window caja(ancho, alto, "Carpeta nueva");
    caja.xclass(Aplicacion::nombre().c_str());
    Respuesta r{&caja};
    Fl_Box etiqueta(margen, margen, n * ANCHO_CAMPO, n * ALTO_ETIQUETA, Fl_File_Chooser::new_directory_label);
    etiqueta.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    Fl_Input campo(margen, margen + n * ALTO_ETIQUETA, n * ANCHO_CAMPO, altoBoton);
    const int yBotones = alto - margen - altoBoton;
    Fl_Return_Button aceptar(ancho - margen - anchoBoton, yBotones, anchoBoton, altoBoton, TEXTO_ACEPTAR);
    Fl_Button cancelar(ancho - margen - 2 * anchoBoton - n * ENTRE_BOTONES, yBotones, anchoBoton, altoBoton,
                       TEXTO_CANCELAR);
    aceptar.callback(alAceptar, &r);
    cancelar.callback(alCancelar, &r);
    caja.end();
    Fl_Group::current(actual);
    caja.callback(alCancelar, &r);
    mostrarCajaModal(caja, selector, campo);
    nombre = campo.value();
    return r.aceptada && !nombre.empty();
}

void alPulsarCarpetaNueva(Fl_Widget* boton, void* datos)
{
    Fl_File_Chooser& selector = *static_cast<Fl_File_Chooser*>(datos);
    std::string nombre;
    if (!pedirNombre(boton->window(), nombre)) return;
    const std::string ruta = resolverNombre(nombre, selector.directory() ? selector.directory() : "/");
    if (const int error = crearCarpeta(ruta)) {
        mostrarFallo("No se ha podido crear la carpeta «" + nombreMostrable(ruta) + "»: " + causa(error) + ".");
        return;
    }
    selector.directory(ruta.c_str());
}

}  // namespace

void pedirCarpetaNuevaEnCajaPropia(Fl_File_Chooser& selector)
{
    selector.newButton->callback(alPulsarCarpetaNueva, &selector);
}
