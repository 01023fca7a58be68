// The display over FLTK: opened here, where a display that cannot be opened
// is told by the program (FLTK would end it with an English message), and
// handed to FLTK as its one connection; and the factor of a dense screen,
// from what the desktop announces there.

#include <FL/x.H>

#include <clocale>
#include <cstdlib>

#include "platform/Escala.h"
#include "platform/Pantalla.h"
#include "platform/fltk/enmiendas/BarraMenu.h"
#include "platform/fltk/x11/AreaDeTrabajo.h"
#include "platform/fltk/x11/ErroresX11.h"
#include "platform/fltk/x11/RecursosX11.h"

namespace {

int escalaFijada = 0;
Medida areaMayor;
std::vector<std::string> advertencias;

}  // namespace

std::string nombrePantalla() { return XDisplayName(nullptr); }

bool abrirPantalla()
{
    if (fl_display) return true;
    Display* pantalla = XOpenDisplay(nullptr);
    if (!pantalla) return false;
    // What FLTK sets up when it opens a display itself: the person's locale
    // for typed text and input methods, and the handling of errors (here the
    // program's own, which speaks Spanish).
    std::setlocale(LC_CTYPE, "");
    XSetLocaleModifiers("");
    atenderErroresX11();
    fl_open_display(pantalla);
    return true;
}

void fijarEscala(int n) { escalaFijada = n; }

void fijarAreaMayor(int ancho, int alto) { areaMayor = {ancho, alto}; }

int escalaPantalla()
{
    static const int escala = [] {
        const AvisosEscala avisos{escalaFijada, std::getenv("TABLEXO_ESCALA"), std::getenv("GDK_SCALE"), recursosX11()};
        Encaje encaje;
        if (areaMayor.ancho > 0 && areaMayor.alto > 0) {
            encaje.ventana = {areaMayor.ancho + MARCO_PREVISTO.ancho,
                              areaMayor.alto + ALTO_BARRA_MENU + MARCO_PREVISTO.alto};
            const Rectangulo area = areaDelPrimerMonitor();
            encaje.area = {area.ancho, area.alto};
        }
        return escalaElegida(avisos, encaje, &advertencias);
    }();
    return escala;
}

const std::vector<std::string>& advertenciasEscala()
{
    escalaPantalla();
    return advertencias;
}
