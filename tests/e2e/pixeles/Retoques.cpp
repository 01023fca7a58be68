/*
 * Picture operations on Foto, each returning a new picture: cropping, two ways of enlarging by a
 * whole factor, grey and black-and-white conversion, and finding the box of what differs from the
 * corner colour. Both enlargements call comprobarFactor first, so the new sides stay within
 * ladoMaximo. Grey and threshold share gris as their measure of lightness.
 */
#include "tests/e2e/pixeles/Retoques.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>

namespace {

// n must keep the enlarged picture within the sides a picture may have.
void comprobarFactor(const Foto& foto, int n)
{
    if (n < 1) throw FotoIlegible("factor de ampliación menor que 1");
    // The sides are multiplied in long long, so a large factor is refused by comprobarTamano
    // instead of overflowing int.
    comprobarTamano((long long)foto.ancho * n, (long long)foto.alto * n);
}

// Where the centre of pixel i of the enlarged side falls on the original
// side of `lado` pixels: the pixel before it, and how far towards the next.
void origen(int i, int n, int lado, int& antes, double& hacia)
{
    // Maps the centre of the enlarged pixel back to original coordinates and clamps it to the edge
    // pixels. With n = 2 and i = 3, 3.5 / 2 - 0.5 = 1.25, giving antes = 1 and hacia = 0.25.
    const double s = std::clamp((i + 0.5) / n - 0.5, 0.0, double(lado - 1));
    antes = std::min(int(s), lado - 1);
    hacia = s - antes;
}

}  // namespace

Foto recortar(const Foto& foto, int x, int y, int ancho, int alto)
{
    // The rectangle is clipped to the picture, and the ends are computed in long long so x + ancho
    // cannot overflow int. For example, x = -2 and ancho = 5 in a 10-wide picture give x0 = 0 and
    // x1 = 3, which keeps columns 0 to 2.
    const long long x0 = std::max(x, 0), y0 = std::max(y, 0);
    const long long x1 = std::min((long long)x + ancho, (long long)foto.ancho);
    const long long y1 = std::min((long long)y + alto, (long long)foto.alto);
    // Zero or negative sizes, and rectangles wholly outside the picture, leave no columns or rows
    // and are refused.
    if (x1 <= x0 || y1 <= y0) throw FotoIlegible("el recorte cae fuera de la imagen");
    Foto parte(x1 - x0, y1 - y0);
    for (int fila = 0; fila < parte.alto; ++fila) {
        const std::uint8_t* desde = foto.en(int(x0), int(y0) + fila);
        // Rows are contiguous in rgb, so each cut row is a single copy of 3 * width bytes.
        std::copy(desde, desde + 3 * parte.ancho, parte.en(0, fila));
    }
    return parte;
}

Foto ampliar(const Foto& foto, int n)
{
    comprobarFactor(foto, n);
    Foto grande((long long)foto.ancho * n, (long long)foto.alto * n);
    for (int y = 0; y < grande.alto; ++y) {
        int y0;
        double ty;
        origen(y, n, foto.alto, y0, ty);
        // On the last row y1 equals y0, and on the last column x1 equals x0, so the edge pixel is
        // repeated instead of being read beyond the picture.
        const int y1 = std::min(y0 + 1, foto.alto - 1);
        for (int x = 0; x < grande.ancho; ++x) {
            int x0;
            double tx;
            origen(x, n, foto.ancho, x0, tx);
            const int x1 = std::min(x0 + 1, foto.ancho - 1);
            for (int c = 0; c < 3; ++c) {
                const double arriba = foto.en(x0, y0)[c] * (1 - tx) + foto.en(x1, y0)[c] * tx;
                const double abajo = foto.en(x0, y1)[c] * (1 - tx) + foto.en(x1, y1)[c] * tx;
                // Interpolates along x on the two rows, then between those two results along y.
                // The result is a weighted mean of values from 0 to 255, so the lround result fits
                // a byte.
                grande.en(x, y)[c] = std::uint8_t(std::lround(arriba * (1 - ty) + abajo * ty));
            }
        }
    }
    return grande;
}

Foto enBloques(const Foto& foto, int n)
{
    comprobarFactor(foto, n);
    Foto grande((long long)foto.ancho * n, (long long)foto.alto * n);
    for (int y = 0; y < grande.alto; ++y)
        for (int x = 0; x < grande.ancho; ++x) std::copy_n(foto.en(x / n, y / n), 3, grande.en(x, y));
    return grande;
}

// The weights add up to 1000, so white gives 255255 / 1000 = 255 and black gives 0. Adding 500
// rounds to the nearest value instead of down.
int gris(const std::uint8_t* rgb) { return (299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2] + 500) / 1000; }

Foto enGris(const Foto& foto)
{
    // Works on a copy, and gris reads all three channels before fill_n overwrites them.
    Foto g = foto;
    for (int y = 0; y < g.alto; ++y)
        for (int x = 0; x < g.ancho; ++x) {
            std::uint8_t* p = g.en(x, y);
            std::fill_n(p, 3, std::uint8_t(gris(p)));
        }
    return g;
}

Foto umbral(const Foto& foto, int porciento)
{
    Foto bn = foto;
    for (int y = 0; y < bn.alto; ++y)
        for (int x = 0; x < bn.ancho; ++x) {
            std::uint8_t* p = bn.en(x, y);
            // Compares in hundredths to avoid division. With porciento 50, lightness 128 gives
            // 12800 > 12750 and turns white, while 127 gives 12700 and turns black.
            std::fill_n(p, 3, std::uint8_t(gris(p) * 100 > 255 * porciento ? 255 : 0));
        }
    return bn;
}

Recuadro contenido(const Foto& foto, int porciento)
{
    // The top left pixel stands for the background colour.
    const std::uint8_t* fondo = foto.en(0, 0);
    int x0 = foto.ancho, y0 = foto.alto, x1 = -1, y1 = -1;
    for (int y = 0; y < foto.alto; ++y)
        for (int x = 0; x < foto.ancho; ++x) {
            const std::uint8_t* p = foto.en(x, y);
            bool distinto = false;
            // A pixel counts when any one channel differs by more than porciento of 255, compared
            // in hundredths as umbral does.
            for (int c = 0; c < 3; ++c) distinto = distinto || std::abs(p[c] - fondo[c]) * 100 > 255 * porciento;
            if (!distinto) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    // If x1 is still -1, no pixel differed, so the zero Recuadro is returned.
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
