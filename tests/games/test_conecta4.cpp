// Connect 4: where pieces land, full columns, four in a line in every
// direction and place, and the full board (what every game shares, test_juegos.cpp).

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "tests/games/Posicion.h"
#include "games/Utjuegoconecta4.h"
#include "tests/comun/Empates.h"

using namespace ayudas;

namespace {

// The same message is expected for a full column and for a cell off the board (see the refusals
// below).
const std::string MENSAJE = "Error de juego: La columna esta llena.";
// Eight columns by six rows; the line count and the 48-move fill below depend on both.
constexpr unsigned ANCHO = 8;
constexpr unsigned ALTO = 6;

// The moves that drop pieces in the given columns, in order.
std::vector<Casilla> columnas(const std::vector<unsigned>& cs)
{
    // Only x picks the column; y is 0 because only the top row is accepted as a move.
    std::vector<Casilla> v;
    for (unsigned c : cs) v.push_back({c, 0});
    return v;
}

// Row 0 is the top, so the first piece in column 3 lands at y = 5 (ALTO - 1).
TEST(Conecta4, LasPiezasCaenAlFondoYLaColumnaSeLlena)
{
    tJuegoConecta4 j(ANCHO, ALTO, JUGADOR1);
    EXPECT_EQ(j.numColumnas(), 8u);
    EXPECT_EQ(j.numFilas(), 6u);
    j.jugar({3, 0});
    EXPECT_EQ(celda(j, 3, 5), JUGADOR1);
    EXPECT_EQ(j.dameTurno(), JUGADOR2);
    j.jugar({3, 0});
    EXPECT_EQ(celda(j, 3, 4), JUGADOR2);
    // Four more moves fill all six cells of column 3, alternating sides, so no four of one side
    // stack up.
    for (int i = 0; i < 4; ++i) j.jugar({3, 0});
    EXPECT_EQ(dibujo(j), unir({"...O....", "...X....", "...O....", "...X....", "...O....", "...X...."}));
    EXPECT_FALSE(j.finJuego());
    esperarRechazo(j, {3, 0}, MENSAJE);
    EXPECT_TRUE(j.probar({2, 0}));
}

TEST(Conecta4, SoloLaFilaDeArribaDeUnaColumnaAbiertaEsJugada)
{
    tJuegoConecta4 j(ANCHO, ALTO, JUGADOR2);
    for (unsigned x = 0; x < ANCHO; ++x) {
        EXPECT_TRUE(j.probar({x, 0}));
        // Every row below the top is refused, even in an empty column where a piece would land
        // there.
        for (unsigned y = 1; y < ALTO; ++y) EXPECT_FALSE(j.probar({x, y}));
    }
    // Both {3, 5}, the bottom cell a piece would fall to, and x = 8, just past the last column,
    // are refused.
    const std::vector<Casilla> malas = {{3, 2}, {3, 5}, {8, 0}, {UINT_MAX, 0}, {0, UINT_MAX}, {9, 9}};
    for (Casilla c : malas) esperarRechazo(j, c, MENSAJE);
}

// Every place a line of four fits on the board, in each of the four directions.
struct Direccion {
    const char* nombre;
    int dx, dy;
};
// Rows grow downwards, so "ascendente" uses dy = -1 to go up and to the right.
const Direccion DIRECCIONES[] = {{"vertical", 0, 1}, {"horizontal", 1, 0}, {"ascendente", 1, -1}, {"descendente", 1, 1}};

TEST(Conecta4, CuatroEnLineaEnCualquierSitioYDireccion)
{
    int lineas = 0;
    for (const Direccion& d : DIRECCIONES)
        for (int x0 = 0; x0 < int(ANCHO); ++x0)
            for (int y0 = 0; y0 < int(ALTO); ++y0) {
                // (x3, y3) is the last of the four cells; a start whose last cell falls off the
                // board is skipped.
                const int x3 = x0 + 3 * d.dx, y3 = y0 + 3 * d.dy;
                if (x3 < 0 || x3 >= int(ANCHO) || y3 < 0 || y3 >= int(ALTO)) continue;
                SCOPED_TRACE(std::string(d.nombre) + " desde " + std::to_string(x0) + ", " + std::to_string(y0));
                ++lineas;
                for (Turno quien : {JUGADOR1, JUGADOR2}) {
                    // Three of the four cells, with the fourth empty or the other side's, end nothing.
                    for (Turno cuarta : {NINGUNO, otroJugador(quien), quien}) {
                        // Pieces are written straight onto the board, ignoring gravity, so
                        // finJuego is tested on the position alone.
                        tJuegoConecta4 j(ANCHO, ALTO, JUGADOR1);
                        for (int k = 0; k < 4; ++k)
                            j.dameTablero()->escribir(unsigned(x0 + k * d.dx), unsigned(y0 + k * d.dy),
                                                      k == 2 ? cuarta : quien);
                        // The cell at k == 2 holds cuarta, and only when it too is quien's does
                        // the game end.
                        EXPECT_EQ(j.finJuego(), cuarta == quien);
                    }
                }
            }
    // Vertical: 8 columns × 3 starting rows = 24; horizontal: 6 × 5 = 30; each diagonal: 5 × 3 =
    // 15; 84 in all.
    EXPECT_EQ(lineas, 8 * 3 + 6 * 5 + 5 * 3 + 5 * 3);  // vertical, horizontal, both diagonals
}

TEST(Conecta4, TableroVacioOConTresNoTermina)
{
    tJuegoConecta4 j(ANCHO, ALTO, JUGADOR1);
    EXPECT_FALSE(j.finJuego());
    // Every run of one side is broken by a gap or the other side's piece before reaching four.
    ponerDibujo(j, {"XXX.XXX.", "O.O.O.O.", "X.XX.XX.", "OO.OO.OO", "XX.XXOXX", "XXXOXXXO"});
    EXPECT_FALSE(j.finJuego());
}

// Four-in-a-line games through play, the first mover making the line.
struct Partida {
    const char* nombre;
    std::vector<unsigned> columnas;
    std::vector<std::string> final;  // the board at the end, the first mover as X
};

// Sides alternate from the first entry, so the first mover makes every odd-numbered move; in
// "horizontal" those fall in columns 0, 1, 2, 3.
const std::vector<Partida> PARTIDAS = {
    {"horizontal", {0, 0, 1, 1, 2, 2, 3},
     {"........", "........", "........", "........", "OOO.....", "XXXX...."}},
    {"vertical", {2, 3, 2, 3, 2, 3, 2},
     {"........", "........", "..X.....", "..XO....", "..XO....", "..XO...."}},
    {"ascendente", {0, 1, 1, 2, 3, 2, 2, 3, 5, 3, 3},
     {"........", "........", "...X....", "..XO....", ".XOO....", "XOOX.X.."}},
    {"descendente", {3, 2, 2, 1, 0, 1, 1, 0, 7, 0, 0},
     {"........", "........", "X.......", "OX......", "OOX.....", "XOOX...X"}},
};

TEST(Conecta4, CuatroEnLineaJugandoGanaQuienLaHace)
{
    for (const Partida& p : PARTIDAS) {
        for (Turno empieza : {JUGADOR1, JUGADOR2}) {
            SCOPED_TRACE(std::string(p.nombre) + (empieza == JUGADOR1 ? ", empieza 1" : ", empieza 2"));
            tJuegoConecta4 j(ANCHO, ALTO, empieza);
            jugarTodas(j, columnas(p.columnas));
            EXPECT_TRUE(j.finJuego());
            EXPECT_TRUE(j.finalizado());
            // The turn stays with the side that made the line, which moved last.
            EXPECT_EQ(j.dameTurno(), empieza);
            EXPECT_FALSE(j.empate());
            // X stands for whoever started, so when JUGADOR2 starts the expected picture has its
            // sides swapped.
            EXPECT_EQ(dibujo(j), unir(empieza == JUGADOR1 ? p.final : cambiarLados(p.final)));
        }
    }
}

std::vector<Casilla> llenadoSinLinea() { return conecta4SinLinea(ANCHO, ALTO); }

TEST(Conecta4, TableroLlenoSinLineaEsEmpateYElTurnoQuedaConQuienNoEmpezo)
{
    for (Turno empieza : {JUGADOR1, JUGADOR2}) {
        tJuegoConecta4 j(ANCHO, ALTO, empieza);
        const std::vector<Casilla> jugadas = llenadoSinLinea();
        // 48 moves, one for each of the 8 × 6 cells.
        ASSERT_EQ(jugadas.size(), 48u);
        jugarTodas(j, std::vector<Casilla>(jugadas.begin(), jugadas.end() - 1));
        EXPECT_FALSE(j.empate());  // one cell left: not over yet
        j.jugar(jugadas.back());
        EXPECT_TRUE(j.finJuego());
        EXPECT_TRUE(j.finalizado());
        EXPECT_TRUE(j.empate());
        // The 48th move, even-numbered, is made by the side that did not start, and the turn stays
        // with it.
        EXPECT_EQ(j.dameTurno(), otroJugador(empieza));
        // Once the board is full, every column is refused with the full-column message.
        for (unsigned x = 0; x < ANCHO; ++x) esperarRechazo(j, {x, 0}, MENSAJE);
    }
}

TEST(Conecta4, OtrasMedidasDeTablero)
{
    // Sixteen moves, an even count, so the last is JUGADOR2's and the turn stays with it.
    tJuegoConecta4 j(4, 4, JUGADOR1);  // sixteen moves and no line
    jugarTodas(j, columnas({0, 1, 2, 3, 0, 1, 2, 3, 1, 0, 3, 2, 1, 0, 3, 2}));
    EXPECT_TRUE(j.finalizado());
    EXPECT_EQ(j.dameTurno(), JUGADOR2);
    // The first four moves fill the bottom row as "XOXO", the next four the row above; the columns
    // 1, 0, 3, 2 order then gives "OXOX".
    EXPECT_EQ(dibujo(j), unir({"OXOX", "OXOX", "XOXO", "XOXO"}));
}

}  // namespace
