#ifndef VIEWS_CATALOGOFICHAS_H
#define VIEWS_CATALOGOFICHAS_H

// The piece pictures of the three games: the one list of their file names,
// which the views load, the build draws and installs, and the manual names.
// Each picture is a square of its game's cell side. For dense screens each is
// also drawn 2 to ESCALA_MAXIMA times as large, in a file named after it
// ("fichaA@2x.bmp"). This header and the factors' need nothing but the
// standard library, so the program that draws the pictures uses them without
// any window library, and lists them for the build.

#include <array>
#include <cstddef>
#include <string>

#include "ficheros/EscalasImagen.h"

// The positions of the pictures in each game's set.
enum ImagenFicha : std::size_t { IMAGEN_A = 0, IMAGEN_B = 1, IMAGEN_N = 2, IMAGEN_PASAR = 3 };

// One game's pictures, in the order they are loaded: A for the person's
// pieces (JUGADOR1), B for the computer's (JUGADOR2), N for any other cell,
// and any further picture of the game.
struct FichasJuego {
    unsigned lado;  // the cell side, in pixels
    std::size_t cuantas;
    std::array<const char*, 4> ficheros;

    constexpr const char* operator[](std::size_t i) const { return ficheros[i]; }
    constexpr const char* const* begin() const { return ficheros.data(); }
    constexpr const char* const* end() const { return ficheros.data() + cuantas; }
};

// Each game's set, which its view and its drawings name.
inline constexpr FichasJuego FICHAS_CONECTA4{50, 3, {"fichaA.bmp", "fichaB.bmp", "fichaN.bmp", nullptr}};
inline constexpr FichasJuego FICHAS_3RAYA{150, 3, {"3RA.bmp", "3RB.bmp", "3RN.bmp", nullptr}};
// The further picture, IMAGEN_PASAR, is the pass button.
inline constexpr FichasJuego FICHAS_OTELO{41, 4, {"OteloA.bmp", "OteloB.bmp", "OteloN.bmp", "OteloP.bmp"}};

// Sets named each by its game, walked and indexed as the sets themselves.
template <std::size_t N>
struct ListaFichas {
    std::array<const FichasJuego*, N> juegos;

    struct Iterador {
        const FichasJuego* const* p;
        constexpr const FichasJuego& operator*() const { return **p; }
        constexpr Iterador& operator++()
        {
            ++p;
            return *this;
        }
        constexpr bool operator!=(Iterador otro) const { return p != otro.p; }
    };
    constexpr Iterador begin() const { return {juegos.data()}; }
    constexpr Iterador end() const { return {juegos.data() + N}; }
    constexpr std::size_t size() const { return N; }
    constexpr const FichasJuego& operator[](std::size_t i) const { return *juegos[i]; }
};

// Every game's set, in the order they are loaded (and freed in reverse).
inline constexpr ListaFichas<3> CATALOGO_FICHAS{{&FICHAS_CONECTA4, &FICHAS_3RAYA, &FICHAS_OTELO}};

// The file of a picture drawn n times as large: "@<n>x" before the extension
// of fichero; fichero itself for n = 1.
inline std::string ficheroAEscala(const std::string& fichero, unsigned n)
{
    if (n == 1) return fichero;
    const std::string::size_type punto = fichero.rfind('.');
    const std::string marca = "@" + std::to_string(n) + "x";
    return punto == std::string::npos ? fichero + marca : fichero.substr(0, punto) + marca + fichero.substr(punto);
}

#endif
