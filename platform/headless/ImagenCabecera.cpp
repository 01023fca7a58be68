// The headless pictures: decoded by the same reader as the real ones, so
// that both accept and refuse the same files, but only their size is kept.

#include "platform/ImagenBMP.h"
#include "platform/Lienzo.h"

namespace {

class ImagenSinPantalla : public Imagen {
public:
    ImagenSinPantalla(const std::string& ruta, int ancho, int alto) : Imagen(ruta), w(ancho), h(alto) {}

    int ancho() const override { return w; }
    int alto() const override { return h; }

private:
    int w;
    int h;
};

}  // namespace

std::unique_ptr<Imagen> cargarImagen(const std::string& ruta)
{
    PixelesRGB pixeles;
    if (!cargarPixelesBMP(ruta, pixeles)) return nullptr;
    return std::make_unique<ImagenSinPantalla>(ruta, pixeles.ancho, pixeles.alto);
}
