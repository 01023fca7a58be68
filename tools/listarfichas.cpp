// Writes the names of the piece pictures on standard output, one a line: the
// catalogue's, then each again at every larger size up to the largest factor.
// The build asks it while it is configured, to know what it draws and
// installs; the drawing program refuses a list that is not what it draws.

#include <iostream>

#include "ficheros/EscalasImagen.h"
#include "views/CatalogoFichas.h"

int main()
{
    for (unsigned n = 1; n <= unsigned(ESCALA_MAXIMA); ++n)
        for (const FichasJuego& fichas : CATALOGO_FICHAS)
            for (const char* fichero : fichas)
                std::cout << ficheroAEscala(fichero, n) << "\n";
    return std::cout.flush() ? 0 : 1;
}
