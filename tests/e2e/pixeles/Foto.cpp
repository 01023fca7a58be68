/*
 * Checks a picture's sides and builds a black Foto only after they pass, so its int sides cannot
 * overflow and rgb holds ancho * alto * 3 bytes.
 */
#include "tests/e2e/pixeles/Foto.h"

#include <string>

void comprobarTamano(long long ancho, long long alto)
{
    if (ancho < 1 || alto < 1 || ancho > ladoMaximo || alto > ladoMaximo)
        throw FotoIlegible("tamaño imposible: " + std::to_string(ancho) + " x " + std::to_string(alto) +
                           " (cada lado de 1 a " + std::to_string(ladoMaximo) + ")");
}

Foto::Foto(long long anchoPedido, long long altoPedido)
{
    comprobarTamano(anchoPedido, altoPedido);
    ancho = int(anchoPedido);
    alto = int(altoPedido);
    rgb.assign(std::size_t(ancho) * std::size_t(alto) * 3, 0);
}
