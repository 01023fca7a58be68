// The program's message box over FLTK: the text wrapped to a readable width,
// an "Aceptar" button, modal, belonging to the window whose event raised it
// (the window manager keeps it above that window) and centred on that window,
// and always wholly on the screen. FLTK's own fl_message does none of this:
// it opens under the mouse pointer, over the board just played, and never
// wraps, so a long path runs off the screen with the button. On a dense
// screen the box, its font and its button are as many times larger as the
// windows (escalaPantalla).

#include <FL/Fl.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Aplicacion.h"
#include "platform/Dialogos.h"
#include "platform/Pantalla.h"
#include "platform/fltk/enmiendas/AnchoDeTextoLargo.h"
#include "platform/fltk/enmiendas/CajaSobreSuVentana.h"
#include "platform/fltk/enmiendas/CierresAplazados.h"
#include "platform/fltk/VentanasFltk.h"
#include "platform/fltk/TextosDeCajas.h"
#include "platform/fltk/x11/AreaDeTrabajo.h"
#include "platform/fltk/x11/PantallaAbierta.h"

namespace {

constexpr Fl_Font FUENTE = FL_HELVETICA;
constexpr int TAMANO = TAMANO_LETRA;
constexpr int ANCHO_TEXTO_MAXIMO = 440;
constexpr int ANCHO_TEXTO_MINIMO = 200;

// The box's measures in screen pixels: the ones above times the factor.
struct Medidas {
    int tamano, anchoTextoMaximo, anchoTextoMinimo, margen, anchoBoton, altoBoton;
    Medida marco;  // room kept on the screen for the window manager's frame

    explicit Medidas(int n)
        : tamano(TAMANO * n), anchoTextoMaximo(ANCHO_TEXTO_MAXIMO * n), anchoTextoMinimo(ANCHO_TEXTO_MINIMO * n),
          margen(MARGEN_CAJA * n), anchoBoton(ANCHO_BOTON_CAJA * n), altoBoton(ALTO_BOTON_CAJA * n),
          marco{MARCO_PREVISTO.ancho * n, MARCO_PREVISTO.alto * n}
    {
    }
};

int anchoDe(const std::string& s) { return anchoDeTexto(s); }

// Splits one paragraph into lines no wider than ancho: at spaces, and inside a
// word (a long path) where the word alone is wider.
void partirParrafo(const std::string& parrafo, int ancho, std::vector<std::string>& lineas)
{
    std::string linea;
    std::size_t i = 0;
    while (i < parrafo.size()) {
        std::size_t fin = parrafo.find(' ', i);
        if (fin == std::string::npos) fin = parrafo.size();
        const std::string palabra = parrafo.substr(i, fin - i);
        const std::string conPalabra = linea.empty() ? palabra : linea + " " + palabra;
        if (anchoDe(conPalabra) <= ancho) {
            linea = conPalabra;
        } else {
            if (!linea.empty()) lineas.push_back(linea);
            linea.clear();
            // The word on lines of its own, cut between characters where it must be.
            for (std::size_t c = 0; c < palabra.size();) {
                const int n = std::max(1, fl_utf8len1(palabra[c]));
                const std::string mas = linea + palabra.substr(c, static_cast<std::size_t>(n));
                if (!linea.empty() && anchoDe(mas) > ancho) {
                    lineas.push_back(linea);
                    linea = palabra.substr(c, static_cast<std::size_t>(n));
                } else {
                    linea = mas;
                }
                c += static_cast<std::size_t>(n);
            }
        }
        i = fin + 1;
    }
    lineas.push_back(linea);
}

// The lines of texto, wrapped to ancho in the present font.
std::vector<std::string> partirEnLineas(const std::string& texto, int ancho)
{
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = texto.find('\n', inicio);
        partirParrafo(texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio), ancho,
                      lineas);
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    return lineas;
}

// The lines, drawn as they are: a label would read "@" and "&" as marks.
class Texto : public Fl_Widget {
public:
    Texto(int x, int y, int w, int h, std::vector<std::string> l, int t)
        : Fl_Widget(x, y, w, h), lineas(std::move(l)), tamano(t)
    {
    }

    void draw() override
    {
        fl_font(FUENTE, tamano);
        fl_color(FL_FOREGROUND_COLOR);
        const int alto = fl_height();
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const std::string& l = lineas[i];
            fl_draw(l.c_str(), static_cast<int>(l.size()), x(), y() + static_cast<int>(i) * alto + alto - fl_descent());
        }
    }

private:
    std::vector<std::string> lineas;
    int tamano;
};

void cerrarCaja(Fl_Widget* w, void*)
{
    Fl_Window* caja = w->as_window() ? w->as_window() : w->window();
    caja->hide();
}

// The box itself, whether a close waits or not.
void mostrarCaja(const std::string& texto)
{
    const int escala = escalaPantalla();
    const Medidas m(escala);
    Fl_Window* dueno = duenoDeLaCaja();
    // Sized for the monitor it shows on, its owner's.
    const Rectangulo area = areaDelMonitorDe(dueno, escala);

    fl_font(FUENTE, m.tamano);
    const int anchoMaximo =
        std::max(m.anchoTextoMinimo, std::min(m.anchoTextoMaximo, area.ancho - 2 * m.margen - m.marco.ancho));
    std::vector<std::string> lineas = partirEnLineas(texto, anchoMaximo);
    const int altoLinea = fl_height();
    // A text longer than the screen keeps its start and says that it goes on.
    const int altoMaximo = area.alto - 3 * m.margen - m.altoBoton - m.marco.alto;
    const std::size_t caben = static_cast<std::size_t>(std::max(1, altoMaximo / altoLinea));
    if (lineas.size() > caben) {
        lineas.resize(caben);
        lineas.back() += "…";
    }
    int anchoTexto = m.anchoTextoMinimo;
    for (const std::string& l : lineas) anchoTexto = std::max(anchoTexto, anchoDe(l));
    const int altoTexto = static_cast<int>(lineas.size()) * altoLinea;

    const int ancho = anchoTexto + 2 * m.margen;
    const int alto = m.margen + altoTexto + m.margen + m.altoBoton + m.margen;
    Fl_Group* actual = Fl_Group::current();
    Fl_Group::current(nullptr);
    Fl_Window caja(ancho, alto, Aplicacion::nombre().c_str());
    caja.xclass(Aplicacion::nombre().c_str());
    new Texto(m.margen, m.margen, anchoTexto, altoTexto, std::move(lineas), m.tamano);
    Fl_Return_Button* aceptar = new Fl_Return_Button(ancho - m.margen - m.anchoBoton, alto - m.margen - m.altoBoton,
                                                     m.anchoBoton, m.altoBoton, TEXTO_ACEPTAR);
    aceptar->labelsize(m.tamano);
    aceptar->callback(cerrarCaja);
    caja.end();
    Fl_Group::current(actual);
    caja.callback(cerrarCaja);  // the close box and Escape
    mostrarCajaModal(caja, dueno, *aceptar);
}

}  // namespace

void mostrarMensaje(const std::string& texto)
{
    exigirPantalla();
    // A window closed while it blocked says nothing more.
    recogerCierresPedidos();
    if (cierrePendiente(ventanaEnCurso())) return;
    mostrarCaja(texto);
}

void mostrarFallo(const std::string& texto)
{
    exigirPantalla();
    // Its close, kept meanwhile, is carried out once the box is gone.
    mostrarCaja(texto);
}
