// What every game of the table of games shares: its extents, independent
// copies that carry all the position, destruction through the base class,
// starting again with reiniciar, and the moves an ended game still takes.
// Each game meets these through its case below, under its number.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "app/Ufabrica.h"
#include "games/Utjuego3raya.h"
#include "games/Utjuegoconecta4.h"
#include "games/Utjuegootelo.h"
#include "tests/comun/Empates.h"
#include "tests/games/Posicion.h"

using namespace ayudas;

namespace {

// Plays every move but the last; the last is returned.
Casilla todasMenosLaUltima(tJuegoLogT2& j, const std::vector<Casilla>& jugadas)
{
    jugarTodas(j, std::vector<Casilla>(jugadas.begin(), jugadas.end() - 1));
    return jugadas.back();
}

// Two discs each in the corners of Othello's playing area: nobody can capture anything.
const std::vector<std::string> ESQUINAS_OTELO = {"X......O", "........", "........", "........",
                                                 "........", "........", "........", "X......O"};

struct Caso {
    std::uint8_t numero;
    unsigned columnas, filas;       // the whole matrix, the pass column included
    std::vector<Casilla> apertura;  // three legal moves from the start with JUGADOR1 first
    // From the start with JUGADOR1 first, brings the game to one move before
    // its end and returns that move, which only a copy that carries all the
    // position (free cells, a pass) knows ends it.
    std::function<Casilla(tJuegoLogT2&)> casiAlFinal;
    // From the start with JUGADOR1 first, ends the game so that it still takes
    // a move; returns that move.
    std::function<Casilla(tJuegoLogT2&)> terminada;
    Casilla ocupada;  // the cell that move fills (a pass fills none)
};

const std::vector<Caso> CASOS = {
    {JUEGO_CONECTA4, COLUMNAS_CONECTA4, FILAS_CONECTA4, {{3, 0}, {3, 0}, {4, 0}},
     [](tJuegoLogT2& j) { return todasMenosLaUltima(j, conecta4SinLinea(COLUMNAS_CONECTA4, FILAS_CONECTA4)); },
     [](tJuegoLogT2& j) {
         jugarTodas(j, {{2, 0}, {3, 0}, {2, 0}, {3, 0}, {2, 0}, {3, 0}, {2, 0}});  // four in column 2
         return Casilla{5, 0};
     },
     {5, FILAS_CONECTA4 - 1}},
    {JUEGO_3RAYA, LADO_3RAYA, LADO_3RAYA, {{1, 1}, {0, 0}, {2, 0}},
     [](tJuegoLogT2& j) { return todasMenosLaUltima(j, tresEnRayaSinLinea()); },
     [](tJuegoLogT2& j) {
         jugarTodas(j, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}});  // the top row
         return Casilla{2, 2};
     },
     {2, 2}},
    {JUEGO_OTELO, COLUMNA_PASAR + 1, LADO_OTELO, {{5, 3}, {5, 2}, {4, 2}},
     [](tJuegoLogT2& j) {
         ponerDibujo(j, ESQUINAS_OTELO);
         j.jugar({COLUMNA_PASAR, 0});  // the first pass; a second ends the game
         return Casilla{COLUMNA_PASAR, 0};
     },
     [](tJuegoLogT2& j) {
         ponerDibujo(j, ESQUINAS_OTELO);
         j.jugar({COLUMNA_PASAR, 0});
         j.jugar({COLUMNA_PASAR, 0});
         return Casilla{COLUMNA_PASAR, 0};  // after the end, only the pass
     },
     {COLUMNA_PASAR, 0}},
};

// Runs prueba on a new game of every row of the table, JUGADOR1 first, with its case.
void paraCadaJuego(const std::function<void(std::unique_ptr<tJuegoLogT2>, const Caso&)>& prueba)
{
    for (const FilaJuego& fila : juegos()) {
        SCOPED_TRACE(fila.nombre);
        const Caso* caso = nullptr;
        for (const Caso& c : CASOS)
            if (c.numero == fila.numero) caso = &c;
        ASSERT_NE(caso, nullptr) << "a game of the table without its case here";
        prueba(std::unique_ptr<tJuegoLogT2>(fila.crearJuego(JUGADOR1)), *caso);
    }
}

TEST(Juegos, MedidasDelTablero)
{
    paraCadaJuego([](std::unique_ptr<tJuegoLogT2> j, const Caso& c) {
        EXPECT_EQ(j->numColumnas(), c.columnas);
        EXPECT_EQ(j->numFilas(), c.filas);
        EXPECT_EQ(j->dameTablero()->numColumnas(), c.columnas);
        EXPECT_EQ(j->dameTablero()->numFilas(), c.filas);
        EXPECT_EQ(j->turnoActual(), JUGADOR1);
    });
}

TEST(Juegos, ClonarDaUnaCopiaIndependiente)
{
    paraCadaJuego([](std::unique_ptr<tJuegoLogT2> original, const Caso& c) {
        original->jugar(c.apertura[0]);
        std::unique_ptr<tJuegoLogT2> copia(original->clonar());
        ASSERT_TRUE(copia);
        const tJuegoLogT2& cc = *copia;
        const tJuegoLogT2& o = *original;
        EXPECT_EQ(typeid(cc), typeid(o));
        EXPECT_NE(copia->dameTablero(), original->dameTablero());
        const Foto antes = foto(*original);
        EXPECT_TRUE(foto(*copia) == antes);

        copia->jugar(c.apertura[1]);
        EXPECT_TRUE(foto(*original) == antes);
        const Foto copiaTrasJugar = foto(*copia);
        original->jugar(c.apertura[1]);
        original->jugar(c.apertura[2]);
        EXPECT_TRUE(foto(*copia) == copiaTrasJugar);

        // The copy outlives its original (the sanitizer build catches a shared board).
        original.reset();
        copia->jugar(c.apertura[2]);
        EXPECT_FALSE(copia->finalizado());
    });
}

// What the last move needs of the position besides the board (the free cells
// left, a pass just made) goes with the copy, and the original keeps its own.
TEST(Juegos, LaCopiaLlevaTodaLaPosicion)
{
    paraCadaJuego([](std::unique_ptr<tJuegoLogT2> j, const Caso& c) {
        const Casilla ultima = c.casiAlFinal(*j);
        ASSERT_FALSE(j->finalizado());
        const Foto original = foto(*j);
        std::unique_ptr<tJuegoLogT2> copia(j->clonar());
        EXPECT_TRUE(foto(*copia) == original);
        copia->jugar(ultima);
        EXPECT_TRUE(copia->finalizado());
        EXPECT_TRUE(foto(*j) == original);
        j->jugar(ultima);
        EXPECT_TRUE(j->finalizado());
        EXPECT_TRUE(foto(*j) == foto(*copia));
    });
}

// An ended game still takes the moves its rules allow; it stays ended and
// its turn, the winner's, does not pass.
TEST(Juegos, DespuesDelFinalSeSigueJugandoSinCambiarElTurno)
{
    paraCadaJuego([](std::unique_ptr<tJuegoLogT2> j, const Caso& c) {
        const Casilla jugada = c.terminada(*j);
        ASSERT_TRUE(j->finalizado());
        const Foto antes = foto(*j);
        const bool empate = j->empate();
        EXPECT_TRUE(j->probar(jugada));
        j->jugar(jugada);
        EXPECT_TRUE(j->finalizado());
        EXPECT_EQ(j->dameTurno(), antes.turno);
        EXPECT_EQ(j->empate(), empate);
        if (j->esPase(jugada))
            EXPECT_TRUE(foto(*j) == antes);
        else
            EXPECT_EQ(celda(*j, c.ocupada.x, c.ocupada.y), antes.turno);
    });
}

TEST(Juegos, ReiniciarVaciaElTableroYCambiaElTurno)
{
    paraCadaJuego([](std::unique_ptr<tJuegoLogT2> j, const Caso& c) {
        j->jugar(c.apertura[0]);
        j->reiniciar(JUGADOR2);
        const Foto f = foto(*j);
        EXPECT_EQ(f.celdas, std::vector<Turno>(c.columnas * c.filas, NINGUNO));
        EXPECT_EQ(f.turno, JUGADOR2);
        EXPECT_FALSE(f.fin);
        EXPECT_EQ(j->numColumnas(), c.columnas);
        EXPECT_EQ(j->numFilas(), c.filas);
    });
}

}  // namespace
