// The random players: a valid move at once, inside the board, and Othello's
// pass only when no disc can be placed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>

#include "games/Utjuego3raya.h"
#include "games/Utjuegoconecta4.h"
#include "players/Utjugadoraut3r.h"
#include "players/Utjugadorautc4.h"
#include "players/Utjugadorautot.h"
#include "referencia/Partidas.h"

namespace {

using Fabrica = std::unique_ptr<tJuegoLogT2> (*)(Turno);

// Each case pairs a factory, which builds a fresh game for a given first turn, with the random
// player that then plays both sides of it.
struct Caso {
    const char* nombre;
    Fabrica fabrica;
    tJugadorAutT2* jugador;
};

tJugAleaC4 aleaC4;
tJugAlea3R alea3R;
tJugAleaOt aleaOt;

// True as soon as the game accepts any cell with x and y below 8; used only for Othello, to tell
// whether a disc could be placed instead of a pass.
bool hayDisco(tJuegoLogT2& juego)
{
    for (unsigned x = 0; x < 8; ++x)
        for (unsigned y = 0; y < 8; ++y)
            if (juego.probar({x, y})) return true;
    return false;
}

TEST(JugadoresAleatorios, SiempreUnaJugadaValidaDentroDelTablero)
{
    const Caso casos[] = {{"conecta 4", partidas::conecta4, &aleaC4},
                          {"tres en raya", partidas::tresEnRaya, &alea3R},
                          {"otelo", partidas::otelo, &aleaOt}};
    for (const Caso& c : casos) {
        int pases = 0;
        // Odd seeds start with JUGADOR1 and even seeds with JUGADOR2, so each side opens in 20 of
        // the 40 games.
        for (std::uint32_t semilla = 0; semilla < 40; ++semilla) {
            std::mt19937 azar(semilla);
            auto juego = c.fabrica(semilla % 2 ? JUGADOR1 : JUGADOR2);
            // A whole game, every move of either side chosen by the random player.
            while (!juego->finalizado()) {
                const Casilla m = c.jugador->elegirJugada(juego.get());
                // Bounds are checked before probar, so a cell off the board fails here with its
                // own message.
                ASSERT_LT(m.x, juego->numColumnas()) << c.nombre;
                ASSERT_LT(m.y, juego->numFilas()) << c.nombre;
                ASSERT_TRUE(juego->probar(m)) << c.nombre << " (" << m.x << ", " << m.y << ")";
                if (c.fabrica == partidas::otelo) {
                    // A pass is right only when no disc fits; it must also name row 0.
                    const bool pasa = m.x == COLUMNA_PASAR;
                    ASSERT_EQ(pasa, !hayDisco(*juego)) << "pass exactly when no disc is valid";
                    if (pasa) {
                        EXPECT_EQ(m.y, 0u);
                        ++pases;
                    }
                }
                if (c.fabrica == partidas::conecta4) {
                    // A Connect 4 move names only its column, so its row is always 0.
                    ASSERT_EQ(m.y, 0u);
                }
                juego->jugar(m);
                // About one turn in three gets an extra random move, so the player also meets
                // positions its own moves would not reach.
                if (azar() % 3 == 0) partidas::jugarUna(*juego, azar);  // vary the positions
            }
        }
        if (c.fabrica == partidas::otelo) {
            // Without a forced pass in the 40 games, the pass branch above would never have been
            // checked.
            EXPECT_GT(pases, 0) << "some games must have met a forced pass";
        }
    }
}

TEST(JugadoresAleatorios, UnaSolaCasillaLibreSeEncuentraEnSeguida)
{
    // Eight of nine cells taken, no line: the one free cell must come back, every time.
    tJuego3Raya tres(JUGADOR1);
    // Played alternately from JUGADOR1; only (1, 2) stays free.
    for (Casilla c : {Casilla{0, 0}, Casilla{1, 0}, Casilla{2, 0}, Casilla{0, 1}, Casilla{2, 1},
                      Casilla{1, 1}, Casilla{0, 2}, Casilla{2, 2}})
        tres.jugar(c);
    ASSERT_FALSE(tres.finalizado());
    tJuegoConecta4 c4(COLUMNAS_CONECTA4, FILAS_CONECTA4, JUGADOR1);
    for (unsigned x = 0; x < 7; ++x)
        for (unsigned y = 0; y < 6; ++y) c4.dameTablero()->escribir(x, y, (x / 2 + y) % 2 ? JUGADOR1 : JUGADOR2);
    // Twenty tries, because a player that found the cell only by luck would likely miss it at
    // least once.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(alea3R.elegirJugada(&tres), (Casilla{1, 2}));
        EXPECT_EQ(aleaC4.elegirJugada(&c4), (Casilla{7, 0}));
    }
}

TEST(JugadoresAleatorios, LaPrimeraTiradaEsLaDelRelojDeEseSegundo)
{
    tJuegoConecta4 c4(COLUMNAS_CONECTA4, FILAS_CONECTA4, JUGADOR2);
    tJuego3Raya tres(JUGADOR2);
    for (int intento = 0; intento < 5; ++intento) {
        const std::time_t antes = std::time(nullptr);
        // Seeded again before each prediction: Connect 4 takes one draw mod 8 for the column,
        // Tic-tac-toe two draws mod 3, first x and then y.
        std::srand(static_cast<unsigned>(antes));
        const unsigned x4 = static_cast<unsigned>(std::rand()) % 8;
        std::srand(static_cast<unsigned>(antes));
        const unsigned x3 = static_cast<unsigned>(std::rand()) % 3;
        const unsigned y3 = static_cast<unsigned>(std::rand()) % 3;
        const Casilla m4 = aleaC4.elegirJugada(&c4);
        const Casilla m3 = alea3R.elegirJugada(&tres);
        // If the second changed, the players may have drawn from a different seed, so the attempt
        // does not count.
        if (std::time(nullptr) != antes) continue;  // the clock ticked in between: try again
        EXPECT_EQ(m4, (Casilla{x4, 0}));
        EXPECT_EQ(m3, (Casilla{x3, y3}));
        return;
    }
    FAIL() << "the clock kept ticking";
}

TEST(JugadoresAleatorios, SinCasillaValidaNoSeQuedanEsperando)
{
    // A full board: nothing is valid, and the player answers anyway (the game will refuse it).
    tJuegoConecta4 c4(COLUMNAS_CONECTA4, FILAS_CONECTA4, JUGADOR1);
    std::mt19937 azar(1);
    partidas::jugarAlAzar(c4, 48, azar);
    // Plays on until jugarUna finds no move left.
    while (partidas::jugarUna(c4, azar)) {
    }
    // The call must come back even with nothing valid, with a column below 8 and row 0.
    const Casilla m = aleaC4.elegirJugada(&c4);
    EXPECT_LT(m.x, 8u);
    EXPECT_EQ(m.y, 0u);
}

}  // namespace
