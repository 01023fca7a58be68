/*
 * Records each drawing call as a LlamadaLienzo appended to registro, in call order, instead of
 * drawing anything. colorPincel and fuente also update the current brush, font, point size and
 * font colour, which escribirTexto and rellenar copy into their own records, so a record reflects
 * the calls made before it. Text sizes come from a fixed formula on the current point size rather
 * than from a real font. llamadas lets a test read back only the records of one kind.
 */
#include "tests/platform/simulada/LienzoGrabador.h"

#include "ficheros/Imagen.h"

namespace {

// The characters of a UTF-8 text: every byte that does not continue one.
int caracteres(const std::string& texto)
{
    int n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string sinCarpeta(const std::string& ruta)
{
    const auto barra = ruta.find_last_of('/');
    // "a/b/c.png" gives "c.png"; a path without a slash comes back unchanged.
    return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

// A call on the rectangle whose top-left corner is (x, y), in colour c.
LlamadaLienzo rectangulo(LlamadaLienzo::Tipo tipo, int x, int y, int ancho, int alto, Color c)
{
    LlamadaLienzo l(tipo);
    l.x = x;
    l.y = y;
    l.ancho = ancho;
    l.alto = alto;
    l.color = c;
    return l;
}

}  // namespace

void LienzoGrabador::colorPincel(Color c)
{
    pincelActual = c;
    LlamadaLienzo l(LlamadaLienzo::PINCEL);
    l.color = c;
    registro.push_back(l);
}

void LienzoGrabador::fuente(const std::string& nombre, int puntos, Color c)
{
    fuenteActual = nombre;
    puntosActuales = puntos;
    colorFuente = c;
    LlamadaLienzo l(LlamadaLienzo::FUENTE);
    l.texto = nombre;
    l.puntos = puntos;
    l.color = c;
    registro.push_back(l);
}

int LienzoGrabador::anchoTexto(const std::string& texto)
{
    // Multiplying before dividing keeps precision: 3 characters at 7 points give 8*3*7/10 = 168/10
    // = 16 after integer truncation.
    return 8 * caracteres(texto) * puntosActuales / 10;
}

int LienzoGrabador::altoTexto(const std::string&)
{
    // The height ignores the text and is always twice the current point size.
    return 2 * puntosActuales;
}

void LienzoGrabador::escribirTexto(int x, int y, const std::string& texto)
{
    LlamadaLienzo l(LlamadaLienzo::TEXTO);
    l.x = x;
    l.y = y;
    l.texto = texto;
    // The size is taken from whatever point size the last fuente call set.
    l.ancho = anchoTexto(texto);
    l.alto = altoTexto(texto);
    l.color = colorFuente;
    l.pincel = pincelActual;
    l.fuente = fuenteActual;
    l.puntos = puntosActuales;
    registro.push_back(l);
}

void LienzoGrabador::dibujarImagen(int x, int y, const Imagen& imagen)
{
    LlamadaLienzo l(LlamadaLienzo::IMAGEN);
    l.x = x;
    l.y = y;
    // Only the file name is kept, so recorded calls do not depend on the folder the image was
    // loaded from.
    l.texto = sinCarpeta(imagen.nombre());
    l.ancho = imagen.ancho();
    l.alto = imagen.alto();
    registro.push_back(l);
}

void LienzoGrabador::limpiar(Color c)
{
    LlamadaLienzo l(LlamadaLienzo::LIMPIAR);
    l.color = c;
    registro.push_back(l);
}

void LienzoGrabador::rellenar(int x, int y, int ancho, int alto)
{
    // The fill colour is the one the last colorPincel call set, whereas contorno receives its
    // colour as an argument.
    registro.push_back(rectangulo(LlamadaLienzo::RELLENAR, x, y, ancho, alto, pincelActual));
}

void LienzoGrabador::contorno(int x, int y, int ancho, int alto, int grosor, Color c)
{
    LlamadaLienzo l = rectangulo(LlamadaLienzo::CONTORNO, x, y, ancho, alto, c);
    l.grosor = grosor;
    registro.push_back(l);
}

std::vector<LlamadaLienzo> LienzoGrabador::llamadas(LlamadaLienzo::Tipo tipo) const
{
    // The matching records are copied out in the order they were made; a kind that was never
    // recorded gives an empty vector.
    std::vector<LlamadaLienzo> elegidas;
    for (const LlamadaLienzo& l : registro)
        if (l.tipo == tipo)
            elegidas.push_back(l);
    return elegidas;
}
