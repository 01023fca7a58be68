#include "views/Utinterfazgrafot.h"

#include "games/Utjuegootelo.h"
#include "views/ImagenesJuegos.h"

namespace {

// n in decimal, with a leading 0 below 10.
std::string dosCifras(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string lineaFichas(int fichasJ1, int fichasJ2)
{
    return "J1: " + dosCifras(fichasJ1) + " J2: " + dosCifras(fichasJ2);
}

void tInterfazGrafOt::dibujar(tJuegoLogT2* juego)
{
    if (!juego)
        return;
    const auto* otelo = dynamic_cast<const tJuegoOtelo*>(juego);
    dibujarComun(*juego, PUNTOS, FICHAS_OTELO, otelo ? lineaFichas(otelo->fichasJ1(), otelo->fichasJ2()) : "");
    dibujarImagen(int(COLUMNA_PASAR * LADO), 0, imagenesDe(FICHAS_OTELO).imagen(IMAGEN_PASAR));
    dibujarMarca();
}

// The mark on the pass picture keeps the row it came from in its y: every
// cell of the pass column is the pass, and the picture stands on the top one.
Casilla tInterfazGrafOt::inicioMarca()
{
    return {3, 3};
}

Casilla tInterfazGrafOt::pasoMarca(Casilla desde, Direccion direccion)
{
    if (desde.x == COLUMNA_PASAR)
        return direccion == Direccion::IZQUIERDA ? Casilla{COLUMNA_PASAR - 1, desde.y} : desde;
    if (desde.x == COLUMNA_PASAR - 1 && direccion == Direccion::DERECHA)
        return {COLUMNA_PASAR, desde.y};
    return pasoEnRejilla(desde, direccion, LADO_OTELO, LADO_OTELO);
}

Zona tInterfazGrafOt::zonaDeMarca(Casilla c)
{
    const unsigned y = c.x == COLUMNA_PASAR ? 0 : c.y;
    return {int(c.x * LADO), int(y * LADO), int(LADO), int(LADO)};
}
