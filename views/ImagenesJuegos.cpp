/*
 * Loads and holds each game's piece pictures: one ConjuntoImagenes per catalogue set, kept in a
 * static vector built in CATALOGO_FICHAS order, so a set's index in the catalogue is its index
 * there. cargarImagenesJuegos fills every set from the searched places, imagenesDe finds a set by
 * its catalogue entry, and liberarImagenesJuegos empties the sets from last to first.
 */
#include "views/ImagenesJuegos.h"

#include <stdexcept>
#include <utility>

#include "ficheros/ImagenBMP.h"
#include "ficheros/LugaresImagenes.h"

tBMP::tBMP(std::string nombreFichero) : imagen(cargarImagen(nombreFichero)) {}

tBMP::~tBMP()
{
    imagen.reset();
}

ConjuntoImagenes::ConjuntoImagenes(const FichasJuego& fichas) : fichas(&fichas) {}

bool ConjuntoImagenes::cargar(const std::vector<std::string>& lugares, std::string& mensajeError, int escala)
{
    // Emptied first, so a second load does not append after the old pictures, and index i stays
    // picture i of the set.
    liberar();
    for (const char* fichero : *fichas) {
        std::unique_ptr<tBMP> bmp;
        const std::string* hallada = nullptr;
        // The first place where the file gives a picture wins; after a miss everywhere, bmp holds
        // only the last failed attempt and is dropped.
        for (const std::string& lugar : lugares) {
            bmp = std::make_unique<tBMP>(rutaEn(lugar, fichero));
            if (bmp->dameImagen()) {
                hallada = &lugar;
                break;
            }
        }
        if (!hallada) {
            mensajeError = mensajeImagenNoCargada(fichero, lugares);
            return false;
        }
        // The larger drawing only from beside the picture itself, so that a
        // picture put in the program's way is never shown as another one. A
        // missing or unsound one leaves the canvas to enlarge the picture.
        if (escala > 1) {
            PixelesRGB grande;
            if (cargarPixelesBMP(rutaEn(*hallada, ficheroAEscala(fichero, unsigned(escala))), grande))
                bmp->dameImagen()->ponerAmpliada(escala, std::move(grande));
        }
        cargadas.push_back(std::move(bmp));
    }
    return true;
}

void ConjuntoImagenes::liberar()
{
    while (!cargadas.empty())
        cargadas.pop_back();
}

const Imagen* ConjuntoImagenes::imagen(std::size_t i) const
{
    return i < cargadas.size() ? cargadas[i]->dameImagen() : nullptr;
}

namespace {

// Every game's set, in the catalogue's order, which is the order of loading.
std::vector<ConjuntoImagenes>& conjuntosJuegos()
{
    static std::vector<ConjuntoImagenes> conjuntos = [] {
        std::vector<ConjuntoImagenes> v;
        for (const FichasJuego& fichas : CATALOGO_FICHAS)
            v.emplace_back(fichas);
        return v;
    }();
    return conjuntos;
}

}  // namespace

ConjuntoImagenes& imagenesDe(const FichasJuego& fichas)
{
    std::vector<ConjuntoImagenes>& conjuntos = conjuntosJuegos();
    // Matched by address, not contents: a copy of a catalogue set is not found, and the call
    // throws.
    for (std::size_t i = 0; i < CATALOGO_FICHAS.size(); ++i)
        if (&CATALOGO_FICHAS[i] == &fichas)
            return conjuntos[i];
    throw std::invalid_argument("no es un conjunto del catálogo de fichas");
}

bool cargarImagenesJuegos(const std::string& dirEjecutable, std::string& mensajeError, int escala)
{
    const std::vector<std::string> lugares = lugaresDeImagenes(dirEjecutable);
    for (ConjuntoImagenes& conjunto : conjuntosJuegos())
        if (!conjunto.cargar(lugares, mensajeError, escala)) {
            // Frees every set, including those already loaded in full, not just the one that
            // failed.
            liberarImagenesJuegos();
            return false;
        }
    return true;
}

void liberarImagenesJuegos()
{
    std::vector<ConjuntoImagenes>& conjuntos = conjuntosJuegos();
    for (auto it = conjuntos.rbegin(); it != conjuntos.rend(); ++it)
        it->liberar();
}
