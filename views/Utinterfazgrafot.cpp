#include "views/Utinterfazgrafot.h"

#include "games/Utjuegootelo.h"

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
}
