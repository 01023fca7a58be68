#include <FL/Fl_RGB_Image.H>

#include <algorithm>

#include "platform/ImagenBMP.h"
#include "platform/fltk/AreaLienzo.h"

std::unique_ptr<Imagen> cargarImagen(const std::string& ruta)
{
    // Decoded by the program's own reader: FLTK's BMP reader trusts the
    // file's headers, and a damaged picture could crash it.
    PixelesRGB pixeles;
    if (!cargarPixelesBMP(ruta, pixeles)) return nullptr;
    auto* copia = new uchar[pixeles.rgb.size()];
    std::copy(pixeles.rgb.begin(), pixeles.rgb.end(), copia);
    auto imagen = std::make_unique<Fl_RGB_Image>(copia, pixeles.ancho, pixeles.alto, 3);
    imagen->alloc_array = 1;  // the image frees the copy
    return std::make_unique<ImagenFltk>(ruta, std::move(imagen));
}
