#include "views/Utinterfazgraft2.h"

#include <algorithm>

#include "views/ImagenesJuegos.h"

Casilla tInterfazGrafT2::casillaEn(unsigned px, unsigned py)
{
    const unsigned x = indiceX(px);
    const unsigned y = indiceY(py);
    return Casilla{x, y};
}

void tInterfazGrafT2::dibujarComun(const tJuegoLogT2& juego, int puntos, const FichasJuego& fichas,
                                   const std::string& segundaLinea)
{
    lienzo->colorPincel(COLOR_CARA_BOTON);
    lienzo->fuente("Arial", puntos, COLOR_NEGRO);
    escribirTurno(juego);
    // Below the status line: half its height is truncated before tripling.
    if (!segundaLinea.empty())
        escribirCentrado(segundaLinea, int(dameAlto()) + 3 * (lienzo->altoTexto(segundaLinea) / 2));
    dibujarCasillas(juego, fichas);
}

void tInterfazGrafT2::escribirCentrado(const std::string& texto, int y)
{
    const int x = int(dameAncho() / 2) - lienzo->anchoTexto(texto) / 2;
    lienzo->escribirTexto(x, y, texto);
}

void tInterfazGrafT2::escribirTurno(const tJuegoLogT2& juego)
{
    const std::string turno = juego.dameTurno() == JUGADOR1 ? "Turno: Jugador 1" : "Turno: Ordenador";
    const int x = int(dameAncho() / 2) - lienzo->anchoTexto(turno) / 2;
    const int y = int(dameAlto()) + lienzo->altoTexto(turno) / 2;
    // The lines differ in width and so start at different x: clear what the
    // last one left, or the edge of a longer line shows beside a shorter one.
    lienzo->rellenar(0, int(dameAlto()), int(dameAncho()), int(ALTO_FRANJA_ESTADO));
    // The person's line is written with four spaces after it that its centring
    // does not measure: they only widen its box, which the brush fills like
    // the strip just cleared.
    lienzo->escribirTexto(x, y, juego.dameTurno() == JUGADOR1 ? turno + "    " : turno);
}

void tInterfazGrafT2::dibujarCasillas(const tJuegoLogT2& juego, const FichasJuego& fichas)
{
    const Tablero* tablero = juego.dameTablero();
    if (!tablero)
        return;
    const ConjuntoImagenes& imagenes = imagenesDe(fichas);
    for (unsigned x = 0; x < juego.numColumnas(); ++x)
        for (unsigned y = 0; y < juego.numFilas(); ++y) {
            Turno t = NINGUNO;
            tablero->leer(x, y, t);
            const ImagenFicha i = t == JUGADOR1 ? IMAGEN_A : t == JUGADOR2 ? IMAGEN_B : IMAGEN_N;
            dibujarImagen(int(x * fichas.lado), int(y * fichas.lado), imagenes.imagen(i));
        }
}

void tInterfazGrafT2::dibujarImagen(int x, int y, const Imagen* imagen)
{
    if (imagen)
        lienzo->dibujarImagen(x, y, *imagen);
}

// ---- the keyboard's mark ----

namespace {

// The width of each band of the mark: a 25th of what it covers, at least 2 pixels.
constexpr int GROSOR_MINIMO_MARCA = 2;
constexpr int PARTES_POR_GROSOR_MARCA = 25;

}  // namespace

Casilla& tInterfazGrafT2::posicionMarca()
{
    if (!marcaColocada) {
        marca = inicioMarca();
        marcaColocada = true;
    }
    return marca;
}

bool tInterfazGrafT2::mostrarMarca()
{
    posicionMarca();
    const bool estaba = marcaVisible;
    marcaVisible = true;
    return !estaba;
}

void tInterfazGrafT2::moverMarca(Direccion direccion)
{
    if (mostrarMarca())
        return;
    marca = pasoMarca(posicionMarca(), direccion);
}

bool tInterfazGrafT2::ocultarMarca()
{
    const bool estaba = marcaVisible;
    marcaVisible = false;
    return estaba;
}

Zona tInterfazGrafT2::zonaMarca()
{
    return zonaDeMarca(posicionMarca());
}

void tInterfazGrafT2::puntoMarca(unsigned& px, unsigned& py)
{
    const Zona z = zonaMarca();
    px = unsigned(z.x + z.ancho / 2);
    py = unsigned(z.y + z.alto / 2);
}

Casilla tInterfazGrafT2::pasoEnRejilla(Casilla desde, Direccion direccion, unsigned columnas, unsigned filas)
{
    Casilla c = desde;
    switch (direccion) {
    case Direccion::IZQUIERDA:
        if (c.x > 0) --c.x;
        break;
    case Direccion::DERECHA:
        if (c.x + 1 < columnas) ++c.x;
        break;
    case Direccion::ARRIBA:
        if (c.y > 0) --c.y;
        break;
    case Direccion::ABAJO:
        if (c.y + 1 < filas) ++c.y;
        break;
    }
    return c;
}

void tInterfazGrafT2::dibujarMarca()
{
    if (!marcaVisible)
        return;
    const Zona z = zonaMarca();
    const int g = std::max(GROSOR_MINIMO_MARCA, std::min(z.ancho, z.alto) / PARTES_POR_GROSOR_MARCA);
    lienzo->contorno(z.x, z.y, z.ancho, z.alto, g, COLOR_MARCA_CLARO);
    lienzo->contorno(z.x + g, z.y + g, z.ancho - 2 * g, z.alto - 2 * g, g, COLOR_MARCA_OSCURO);
}
