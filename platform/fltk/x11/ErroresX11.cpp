// The X server's errors, handled by the program whoever set handlers last.

#include "platform/fltk/x11/ErroresX11.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ficheros/TextoMostrable.h"

namespace {

// The handler that was in place when the program's was put back: another
// library's, for its own connections.
XErrorHandler ajeno = nullptr;

int avisarErrorX(Display* pantalla, XErrorEvent* e)
{
    if (pantalla != fl_display && ajeno) return ajeno(pantalla, e);
    char peticion[128], nombre[128], error[128];
    std::snprintf(peticion, sizeof peticion, "XRequest.%d", e->request_code);
    XGetErrorDatabaseText(pantalla, "", peticion, peticion, nombre, sizeof nombre);
    XGetErrorText(pantalla, e->error_code, error, sizeof error);
    Fl::warning("%s: %s 0x%lx", nombre, error, e->resourceid);
    return 0;
}

// Xlib ends the program once this returns; it ends here, without running
// what exit runs: the windows' and the toolkits' clean-up would talk to a
// display that is gone.
int perderPantalla(Display* pantalla)
{
    const std::string frase = "tablexo: se ha perdido la pantalla «" +
                              textoMostrable(pantalla ? DisplayString(pantalla) : "") +
                              "»: el servidor gráfico ha terminado o ha cortado la conexión.\n";
    std::fputs(frase.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

void atenderErroresX11()
{
    static bool puestos = false;
    const XErrorHandler antes = XSetErrorHandler(avisarErrorX);
    // The first time what was in place is Xlib's own, which ends the program.
    if (puestos && antes != avisarErrorX) ajeno = antes;
    puestos = true;
    XSetIOErrorHandler(perderPantalla);
}
