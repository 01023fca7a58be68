#ifndef VIEWS_IMAGENESJUEGOS_H
#define VIEWS_IMAGENESJUEGOS_H

// The piece pictures of the views: one set per game of the catalogue, loaded
// once at program start, before any window, and shared by every view of that
// game in every window; freed at the end, in the reverse order.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ficheros/Imagen.h"
#include "views/CatalogoFichas.h"

// One picture, loaded from a BMP file by the constructor.
class tBMP {
public:
    explicit tBMP(std::string nombreFichero);
    ~tBMP();
    tBMP(const tBMP&) = delete;
    tBMP& operator=(const tBMP&) = delete;

    // The picture; null when the file was missing or not a BMP, and after destruction.
    const Imagen* dameImagen() const { return imagen.get(); }
    Imagen* dameImagen() { return imagen.get(); }

private:
    std::unique_ptr<Imagen> imagen;
};

// The pictures of one game's set of the catalogue, in the order they are loaded.
class ConjuntoImagenes {
public:
    explicit ConjuntoImagenes(const FichasJuego& fichas);

    // Loads every picture, each from the first of lugares (folders, "" being
    // the current one) where it loads. False, with a message naming the file
    // and every place looked at, when one cannot be loaded anywhere; the
    // pictures loaded before it stay until liberar(). With escala above 1,
    // each picture also takes its drawing escala times as large from its own
    // folder, where that is there and of that size; without it, it loads all the same.
    bool cargar(const std::vector<std::string>& lugares, std::string& mensajeError, int escala = 1);
    // Frees the pictures in the reverse order of loading.
    void liberar();
    // Picture i, or null when it is not loaded.
    const Imagen* imagen(std::size_t i) const;

private:
    const FichasJuego* fichas;
    std::vector<std::unique_ptr<tBMP>> cargadas;
};

// The pictures of the given set of the catalogue (FICHAS_CONECTA4, FICHAS_3RAYA
// or FICHAS_OTELO), shared by every view of that game in every window.
ConjuntoImagenes& imagenesDe(const FichasJuego& fichas);

// Loads the pictures of the three games, in the catalogue's order, looking
// for each file in the places lugaresDeImagenes(dirEjecutable) gives
// (ficheros/LugaresImagenes.h), and for a screen of factor escala also
// each picture's drawing at that size (ConjuntoImagenes::cargar).
// On failure it frees whatever it had loaded, returns false and leaves in
// mensajeError a message (Spanish) naming the file and the places searched.
bool cargarImagenesJuegos(const std::string& dirEjecutable, std::string& mensajeError, int escala = 1);
// Frees every game's pictures, in the reverse order of loading.
void liberarImagenesJuegos();

#endif
