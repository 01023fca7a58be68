// The three views drawn on the recording canvas, whose text metrics are
// 8 px per character times points / 10 wide and 2 px per point high.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "games/Utjuego3raya.h"
#include "games/Utjuegoconecta4.h"
#include "games/Utjuegootelo.h"
#include "tests/platform/simulada/LienzoGrabador.h"
#include "views/ImagenesJuegos.h"
#include "views/Utinterfazgraf3r.h"
#include "views/Utinterfazgrafc4.h"
#include "views/Utinterfazgrafot.h"

namespace {

using Posicion = std::pair<int, int>;

// Before each test the picture sets are loaded from the build folder, so every view draws real
// picture names, and after it they are freed; the one recording canvas is shared by all drawings
// in a test, so each case calls olvidar() first and sees only its own calls.
class Vistas : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // An ASSERT in SetUp ends the test at once when loading fails, and error says which
        // picture and place failed.
        ASSERT_TRUE(cargarImagenesJuegos(TABLEXO_BIN_DIR, error)) << error;
    }
    // Freeing here means no test depends on pictures another test loaded or left loaded.
    void TearDown() override { liberarImagenesJuegos(); }

    // The picture left at each position drawn on.
    static std::map<Posicion, std::string> imagenesPorPosicion(const LienzoGrabador& lienzo)
    {
        // The map keeps one name per position, so its size is the number of distinct positions: in
        // Othello, 73 picture calls give 72 entries because the pass picture lands on (328, 0).
        std::map<Posicion, std::string> porPosicion;
        for (const LlamadaLienzo& l : lienzo.llamadas(LlamadaLienzo::IMAGEN))
            porPosicion[{l.x, l.y}] = l.texto;  // a later picture covers an earlier one
        return porPosicion;
    }

    LienzoGrabador lienzo;
};

// One case per view and starting turn; view and game come from factories so each case builds fresh
// objects; x, y and puntos are where the status line is expected and its size.
struct CasoTurno {
    const char* vista;
    std::function<std::unique_ptr<tInterfazGrafT2>(Lienzo*)> crearVista;
    std::function<std::unique_ptr<tJuegoLogT2>()> crearJuego;
    std::string texto;
    int x, y, puntos;
};

// Gives a factory that builds a Vista on the given canvas, so one case table can hold all three
// view types behind tInterfazGrafT2.
template <class Vista>
std::function<std::unique_ptr<tInterfazGrafT2>(Lienzo*)> vista()
{
    return [](Lienzo* l) { return std::make_unique<Vista>(l); };
}

// The turn is captured by value; each call makes a new standard-size Connect 4 game starting with
// that turn.
std::function<std::unique_ptr<tJuegoLogT2>()> conecta4(Turno t)
{
    return [t] { return std::make_unique<tJuegoConecta4>(COLUMNAS_CONECTA4, FILAS_CONECTA4, t); };
}
std::function<std::unique_ptr<tJuegoLogT2>()> tresEnRaya(Turno t)
{
    return [t] { return std::make_unique<tJuego3Raya>(t); };
}
std::function<std::unique_ptr<tJuegoLogT2>()> otelo(Turno t)
{
    return [t] { return std::make_unique<tJuegoOtelo>(t); };
}

// Worked x: 16 characters × 8 px × 18 / 10 = 230 px, half 115, centred on the 400-px-wide Connect
// 4 board gives 85; at 10 points 128 px, half 64, from 225 (3R) or 184 (Othello, 369 / 2). The y
// is the board's height (6 × 50, 3 × 150, 8 × 41) plus the point size.
TEST_F(Vistas, StatusLineNamesTheSideToMoveCentredBelowTheBoard)
{
    // "Turno: Jugador 1" is measured without its four trailing spaces: 16
    // characters, so at 18 points 230 px wide and at 10 points 128 px.
    const std::string jugador = "Turno: Jugador 1    ";
    // Also 16 characters, so it starts at the same x as the person's line.
    const std::string ordenador = "Turno: Ordenador";
    // A Connect 4 game whose turn is NINGUNO still gets the computer's line.
    const CasoTurno casos[] = {
        {"C4", vista<tInterfazGrafC4>(), conecta4(JUGADOR1), jugador, 200 - 115, 300 + 18, 18},
        {"C4", vista<tInterfazGrafC4>(), conecta4(JUGADOR2), ordenador, 200 - 115, 300 + 18, 18},
        {"C4", vista<tInterfazGrafC4>(), conecta4(NINGUNO), ordenador, 200 - 115, 300 + 18, 18},
        {"3R", vista<tInterfazGraf3R>(), tresEnRaya(JUGADOR1), jugador, 225 - 64, 450 + 10, 10},
        {"3R", vista<tInterfazGraf3R>(), tresEnRaya(JUGADOR2), ordenador, 225 - 64, 450 + 10, 10},
        {"Ot", vista<tInterfazGrafOt>(), otelo(JUGADOR1), jugador, 184 - 64, 328 + 10, 10},
        {"Ot", vista<tInterfazGrafOt>(), otelo(JUGADOR2), ordenador, 184 - 64, 328 + 10, 10},
    };
    for (const CasoTurno& c : casos) {
        SCOPED_TRACE(std::string(c.vista) + " " + c.texto);
        lienzo.olvidar();
        auto juego = c.crearJuego();
        // The view is a temporary that ends with this statement; the game it draws outlives it.
        c.crearVista(&lienzo)->dibujar(juego.get());
        const auto textos = lienzo.llamadas(LlamadaLienzo::TEXTO);
        ASSERT_FALSE(textos.empty());
        // The status line is the first text each view draws; Othello writes its counts after it.
        const LlamadaLienzo& estado = textos.front();
        EXPECT_EQ(estado.texto, c.texto);
        EXPECT_EQ(estado.x, c.x);
        EXPECT_EQ(estado.y, c.y);
        EXPECT_EQ(estado.fuente, "Arial");
        EXPECT_EQ(estado.puntos, c.puntos);
        EXPECT_EQ(estado.color, COLOR_NEGRO);
        // The text's background matches the fill of the status strip, so it draws over a uniform
        // band.
        EXPECT_EQ(estado.pincel, COLOR_CARA_BOTON);
    }
}

// Each view must fill its status strip before writing into it: a strip as wide as the view (8 ×
// 50, 3 × 150, 9 × 41 including the pass column), 50 px tall, starting just under the board.
TEST_F(Vistas, StatusStripIsClearedBeforeItsLinesAreWritten)
{
    // "Turno: Ordenador" and "Turno: Jugador 1" start at different x: without
    // clearing, the edge of the one drawn before shows beside the other.
    struct Caso {
        const char* vista;
        std::function<std::unique_ptr<tInterfazGrafT2>(Lienzo*)> crearVista;
        std::function<std::unique_ptr<tJuegoLogT2>()> crearJuego;
        int ancho, alto;
    };
    const Caso casos[] = {
        {"C4", vista<tInterfazGrafC4>(), conecta4(JUGADOR1), 400, 300},
        {"3R", vista<tInterfazGraf3R>(), tresEnRaya(JUGADOR2), 450, 450},
        {"Ot", vista<tInterfazGrafOt>(), otelo(JUGADOR1), 369, 328},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vista);
        lienzo.olvidar();
        auto juego = c.crearJuego();
        c.crearVista(&lienzo)->dibujar(juego.get());
        const auto& llamadas = lienzo.llamadas();
        auto relleno = std::find_if(llamadas.begin(), llamadas.end(),
                                    [](const LlamadaLienzo& l) { return l.tipo == LlamadaLienzo::RELLENAR; });
        auto texto = std::find_if(llamadas.begin(), llamadas.end(),
                                  [](const LlamadaLienzo& l) { return l.tipo == LlamadaLienzo::TEXTO; });
        ASSERT_NE(relleno, llamadas.end());
        // Distances from begin() order the first fill and the first text; with no text, texto is
        // end() and the fill still counts as earlier.
        EXPECT_LT(relleno - llamadas.begin(), texto - llamadas.begin());
        EXPECT_EQ(std::make_pair(relleno->x, relleno->y), std::make_pair(0, c.alto));
        EXPECT_EQ(std::make_pair(relleno->ancho, relleno->alto), std::make_pair(c.ancho, 50));
        EXPECT_EQ(relleno->color, COLOR_CARA_BOTON);
    }
}

// Moves alternate from JUGADOR1: it plays columns 0, 1, 2, 3 and JUGADOR2 stacks on 0, 1, 2, so
// JUGADOR1 ends with four across the bottom row.
TEST_F(Vistas, FinishedGameNamesTheSideTheGameReports)
{
    // JUGADOR1 completes a row at the bottom: the game keeps its turn as the winner's.
    tJuegoConecta4 juego(COLUMNAS_CONECTA4, FILAS_CONECTA4, JUGADOR1);
    // A Connect 4 move names only the column; the row given is 0.
    for (unsigned columna : {0u, 0u, 1u, 1u, 2u, 2u, 3u})
        juego.jugar({columna, 0});
    ASSERT_TRUE(juego.finJuego());
    tInterfazGrafC4(&lienzo).dibujar(&juego);
    EXPECT_EQ(lienzo.llamadas(LlamadaLienzo::TEXTO).front().texto, "Turno: Jugador 1    ");
}

TEST_F(Vistas, Conecta4DrawsEveryCellWithItsPicture)
{
    tJuegoConecta4 juego(COLUMNAS_CONECTA4, FILAS_CONECTA4, JUGADOR1);
    juego.jugar({3, 0});  // the person's piece falls to (3, 5)
    juego.jugar({3, 0});  // the computer's lands on it, at (3, 4)
    tInterfazGrafC4(&lienzo).dibujar(&juego);

    const auto imagenes = lienzo.llamadas(LlamadaLienzo::IMAGEN);
    // 8 columns × 6 rows of 50 px; equal call and position counts mean no cell is drawn twice.
    ASSERT_EQ(imagenes.size(), 48u);
    const auto porPosicion = imagenesPorPosicion(lienzo);
    ASSERT_EQ(porPosicion.size(), 48u);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y) {
            // The game started with JUGADOR1, so the person's piece is IMAGEN_A and the computer's
            // IMAGEN_B; rows count from the top, so row 5 is y = 250.
            const ImagenFicha esperada = x == 3 && y == 5 ? IMAGEN_A : x == 3 && y == 4 ? IMAGEN_B : IMAGEN_N;
            EXPECT_EQ(porPosicion.at({50 * x, 50 * y}), FICHAS_CONECTA4[esperada]) << x << "," << y;
        }
    for (const LlamadaLienzo& l : imagenes) {
        EXPECT_EQ(l.ancho, 50);
        EXPECT_EQ(l.alto, 50);
    }
}

// Cells are 150 px: the centre cell is at (150, 150), and after the person's move the status line
// turns to the computer.
TEST_F(Vistas, TresEnRayaDrawsThePersonsMoveAtTheCentre)
{
    tJuego3Raya juego(JUGADOR1);
    juego.jugar({1, 1});
    tInterfazGraf3R(&lienzo).dibujar(&juego);

    const auto porPosicion = imagenesPorPosicion(lienzo);
    ASSERT_EQ(lienzo.llamadas(LlamadaLienzo::IMAGEN).size(), 9u);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(porPosicion.at({150 * x, 150 * y}), FICHAS_3RAYA[x == 1 && y == 1 ? IMAGEN_A : IMAGEN_N]);
    EXPECT_EQ(lienzo.llamadas(LlamadaLienzo::TEXTO).front().texto, "Turno: Ordenador");
}

// Othello draws 8 × 8 board cells plus a ninth, pass column of 8 cells, then the pass picture over
// that column's top cell: 73 calls on 72 positions.
TEST_F(Vistas, OteloDrawsTheStartTheCountsAndThePassPictureOnTop)
{
    tJuegoOtelo juego(JUGADOR1);
    tInterfazGrafOt(&lienzo).dibujar(&juego);

    const auto imagenes = lienzo.llamadas(LlamadaLienzo::IMAGEN);
    ASSERT_EQ(imagenes.size(), 9u * 8u + 1u);
    // The pass picture is drawn last, over the top cell of the pass column.
    EXPECT_EQ(imagenes.back().texto, FICHAS_OTELO[IMAGEN_PASAR]);
    EXPECT_EQ(imagenes.back().x, 328);
    EXPECT_EQ(imagenes.back().y, 0);

    // The starting discs sit at cells (3, 3) and (4, 4) for A and (4, 3), (3, 4) for B, i.e. 3 ×
    // 41 = 123 and 4 × 41 = 164.
    const std::map<Posicion, ImagenFicha> discos = {{{123, 123}, IMAGEN_A}, {{164, 164}, IMAGEN_A},
                                                    {{164, 123}, IMAGEN_B}, {{123, 164}, IMAGEN_B},
                                                    {{328, 0}, IMAGEN_PASAR}};
    const auto porPosicion = imagenesPorPosicion(lienzo);
    ASSERT_EQ(porPosicion.size(), 72u);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 8; ++y) {
            const auto d = discos.find({41 * x, 41 * y});
            EXPECT_EQ(porPosicion.at({41 * x, 41 * y}), FICHAS_OTELO[d == discos.end() ? IMAGEN_N : d->second]);
        }

    // Counts: 13 characters at 10 points are 104 by 20 px; three half-heights below the board.
    const auto textos = lienzo.llamadas(LlamadaLienzo::TEXTO);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[1].texto, "J1: 02 J2: 02");
    // The counts line is centred on the same 184 as the status line: 104 / 2 = 52.
    EXPECT_EQ(textos[1].x, 184 - 52);
    EXPECT_EQ(textos[1].y, 328 + 30);
    EXPECT_EQ(textos[1].pincel, COLOR_CARA_BOTON);
}

// Each count is padded to two digits with a leading zero; 64 fills a whole 8 × 8 board.
TEST(LineaFichas, TwoDigitsForEachSide)
{
    EXPECT_EQ(lineaFichas(2, 2), "J1: 02 J2: 02");
    EXPECT_EQ(lineaFichas(9, 12), "J1: 09 J2: 12");
    EXPECT_EQ(lineaFichas(0, 64), "J1: 00 J2: 64");
    EXPECT_EQ(lineaFichas(10, 0), "J1: 10 J2: 00");
}

TEST_F(Vistas, OteloCountsFollowTheGame)
{
    tJuegoOtelo juego(JUGADOR1);
    juego.jugar({5, 3});  // turns (4, 3): 4 against 1
    tInterfazGrafOt(&lienzo).dibujar(&juego);
    EXPECT_EQ(lienzo.llamadas(LlamadaLienzo::TEXTO)[1].texto, "J1: 04 J2: 01");
}

// The counts line is left out when the game is not an Othello one, leaving only the status line.
TEST_F(Vistas, OteloViewGivenAnotherGameDrawsItWithoutCounts)
{
    tJuego3Raya juego(JUGADOR1);
    tInterfazGrafOt(&lienzo).dibujar(&juego);
    EXPECT_EQ(lienzo.llamadas(LlamadaLienzo::TEXTO).size(), 1u);
}

// A point in view pixels and the cell casillaEn must give for it; points below or right of the
// board still give cells, one past the last row or column.
struct CasoPunto {
    const char* vista;
    std::function<std::unique_ptr<tInterfazGrafT2>(Lienzo*)> crearVista;
    unsigned px, py;
    Casilla esperada;
};

// Every case matches dividing each coordinate by the cell side (50 for the Connect 4 column, 150,
// 41), e.g. (449, 449) / 150 = (2, 2) and (10, 340) / 41 = (0, 8); Connect 4 ignores y.
TEST(CasillaEn, MapsPointsToCells)
{
    const CasoPunto casos[] = {
        // Connect 4: columns only; the row is always 0, also in the status strip.
        {"C4", vista<tInterfazGrafC4>(), 0, 0, {0, 0}},
        {"C4", vista<tInterfazGrafC4>(), 49, 299, {0, 0}},
        {"C4", vista<tInterfazGrafC4>(), 50, 10, {1, 0}},
        {"C4", vista<tInterfazGrafC4>(), 150, 0, {3, 0}},
        {"C4", vista<tInterfazGrafC4>(), 199, 340, {3, 0}},
        {"C4", vista<tInterfazGrafC4>(), 399, 100, {7, 0}},
        {"C4", vista<tInterfazGrafC4>(), 400, 100, {8, 0}},
        // Tic-tac-toe.
        {"3R", vista<tInterfazGraf3R>(), 0, 0, {0, 0}},
        {"3R", vista<tInterfazGraf3R>(), 149, 149, {0, 0}},
        {"3R", vista<tInterfazGraf3R>(), 150, 150, {1, 1}},
        {"3R", vista<tInterfazGraf3R>(), 449, 449, {2, 2}},
        {"3R", vista<tInterfazGraf3R>(), 450, 0, {3, 0}},
        {"3R", vista<tInterfazGraf3R>(), 10, 470, {0, 3}},
        // Othello: the pass column is x = 8 wherever the point is in it.
        {"Ot", vista<tInterfazGrafOt>(), 0, 0, {0, 0}},
        {"Ot", vista<tInterfazGrafOt>(), 40, 41, {0, 1}},
        {"Ot", vista<tInterfazGrafOt>(), 327, 327, {7, 7}},
        {"Ot", vista<tInterfazGrafOt>(), 328, 0, {8, 0}},
        {"Ot", vista<tInterfazGrafOt>(), 368, 300, {8, 7}},
        {"Ot", vista<tInterfazGrafOt>(), 10, 340, {0, 8}},
    };
    // Only casillaEn is called, so nothing is drawn on the shared canvas.
    LienzoGrabador lienzo;
    for (const CasoPunto& c : casos) {
        const Casilla obtenida = c.crearVista(&lienzo)->casillaEn(c.px, c.py);
        EXPECT_EQ(obtenida, c.esperada) << c.vista << " (" << c.px << ", " << c.py << ") gave (" << obtenida.x
                                        << ", " << obtenida.y << ")";
    }
}

// ---- the keyboard's mark ----

struct CasoMarca {
    const char* vista;
    std::function<std::unique_ptr<tInterfazGrafT2>(Lienzo*)> crearVista;
    std::vector<Direccion> teclas;  // the first one shows the mark where it starts
    Zona zona;                      // what the mark covers then
    Casilla casilla;                // the cell a click at its centre plays
};

// The first key only shows the mark where it starts (Connect 4 column 3, 3R centre, Othello (3,
// 3)); each further key moves one cell and stops at the edge. E.g. seven rights in Connect 4: show
// at 3, then four steps to 7 and two refused, giving x = 350. In Othello a right from column 7
// reaches the pass picture at (8, 0), and a left from there returns to (7, 7), the row it came
// from.
TEST(Marca, MovesOverEachBoardAndStopsAtItsEdges)
{
    using D = Direccion;
    const D I = D::IZQUIERDA, R = D::DERECHA, U = D::ARRIBA, B = D::ABAJO;
    const CasoMarca casos[] = {
        // Connect 4: a whole column, from the fourth; Up and Down change nothing.
        {"C4", vista<tInterfazGrafC4>(), {B}, {150, 0, 50, 300}, {3, 0}},
        {"C4", vista<tInterfazGrafC4>(), {I, I}, {100, 0, 50, 300}, {2, 0}},
        {"C4", vista<tInterfazGrafC4>(), {R, R, U, B, B}, {200, 0, 50, 300}, {4, 0}},
        {"C4", vista<tInterfazGrafC4>(), {I, I, I, I, I, I}, {0, 0, 50, 300}, {0, 0}},
        {"C4", vista<tInterfazGrafC4>(), {R, R, R, R, R, R, R}, {350, 0, 50, 300}, {7, 0}},
        // Tic-tac-toe: the cells, from the centre.
        {"3R", vista<tInterfazGraf3R>(), {U}, {150, 150, 150, 150}, {1, 1}},
        {"3R", vista<tInterfazGraf3R>(), {U, U, I}, {0, 0, 150, 150}, {0, 0}},
        {"3R", vista<tInterfazGraf3R>(), {B, B, B, R, R}, {300, 300, 150, 150}, {2, 2}},
        {"3R", vista<tInterfazGraf3R>(), {I, R, R, U, U, U}, {300, 0, 150, 150}, {2, 0}},
        // Othello: the playing area, then the pass picture to the right of its last column.
        {"Ot", vista<tInterfazGrafOt>(), {R}, {123, 123, 41, 41}, {3, 3}},
        {"Ot", vista<tInterfazGrafOt>(), {U, U, U, U, U, I, I, I, I}, {0, 0, 41, 41}, {0, 0}},
        {"Ot", vista<tInterfazGrafOt>(), {B, B, B, B, B, R, R, R, R}, {287, 287, 41, 41}, {7, 7}},
        {"Ot", vista<tInterfazGrafOt>(), {B, B, B, B, B, R, R, R, R, R}, {328, 0, 41, 41}, {8, 0}},
        {"Ot", vista<tInterfazGrafOt>(), {B, B, B, B, B, R, R, R, R, R, R, U, B}, {328, 0, 41, 41}, {8, 0}},
        // Back from the pass picture, to the row it was reached from.
        {"Ot", vista<tInterfazGrafOt>(), {B, B, B, B, B, R, R, R, R, R, I}, {287, 287, 41, 41}, {7, 7}},
    };
    LienzoGrabador lienzo;
    for (const CasoMarca& c : casos) {
        // A new view per case, so each one starts with no mark showing.
        auto v = c.crearVista(&lienzo);
        EXPECT_FALSE(v->hayMarca());
        for (Direccion d : c.teclas) v->moverMarca(d);
        EXPECT_TRUE(v->hayMarca());
        const Zona z = v->zonaMarca();
        EXPECT_EQ(z, c.zona) << c.vista << " after " << c.teclas.size() << " keys: " << z.x << "," << z.y << " "
                             << z.ancho << "x" << z.alto;
        // The point the mark gives must map back through casillaEn to the cell it covers, so a key
        // press and a click play the same cell.
        unsigned px = 0, py = 0;
        v->puntoMarca(px, py);
        const Casilla jugada = v->casillaEn(px, py);
        EXPECT_EQ(jugada, c.casilla) << c.vista << " after " << c.teclas.size() << " keys: (" << jugada.x << ", "
                                     << jugada.y << ")";
    }
}

// mostrarMarca and ocultarMarca return true only when they change whether the mark shows. After
// one step right from the centre the mark is at (2, 1); hidden and then shown again by a key, it
// stays there, at x 300, y 150.
TEST(Marca, ShowingItAgainOrHidingItKeepsItsPlace)
{
    LienzoGrabador lienzo;
    tInterfazGraf3R v(&lienzo);
    EXPECT_FALSE(v.ocultarMarca());
    EXPECT_TRUE(v.mostrarMarca());
    EXPECT_FALSE(v.mostrarMarca());  // it showed already: no step either
    v.moverMarca(Direccion::DERECHA);
    EXPECT_TRUE(v.ocultarMarca());
    EXPECT_FALSE(v.hayMarca());
    v.moverMarca(Direccion::ABAJO);  // shows it where it was, without a step
    EXPECT_EQ(v.zonaMarca(), (Zona{300, 150, 150, 150}));
}

// While the mark shows, the last two calls are outlines: a light one on the mark's zone and a dark
// one inset by the thickness on each side. E.g. 3R, g = 6: light 150, 150, 150 × 150, dark 156,
// 156, 138 × 138.
TEST_F(Vistas, TheMarkIsDrawnLastAsALightBandAroundADarkOneOnlyWhileItShows)
{
    struct Caso {
        const char* vista;
        std::function<std::unique_ptr<tInterfazGrafT2>(Lienzo*)> crearVista;
        std::function<std::unique_ptr<tJuegoLogT2>()> crearJuego;
        Zona zona;
        int grosor;
    };
    const Caso casos[] = {
        {"C4", vista<tInterfazGrafC4>(), conecta4(JUGADOR1), {150, 0, 50, 300}, 2},
        {"3R", vista<tInterfazGraf3R>(), tresEnRaya(JUGADOR1), {150, 150, 150, 150}, 6},
        {"Ot", vista<tInterfazGrafOt>(), otelo(JUGADOR1), {123, 123, 41, 41}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vista);
        auto juego = c.crearJuego();
        // The view is built before olvidar(), so only the calls from dibujar are checked.
        auto v = c.crearVista(&lienzo);
        lienzo.olvidar();
        v->dibujar(juego.get());
        EXPECT_TRUE(lienzo.llamadas(LlamadaLienzo::CONTORNO).empty());  // the drawing of a mouse player

        // Shown without a key, the mark sits at its start, which the zones in the table above
        // match.
        v->mostrarMarca();
        lienzo.olvidar();
        v->dibujar(juego.get());
        const auto& llamadas = lienzo.llamadas();
        ASSERT_GE(llamadas.size(), 2u);
        const LlamadaLienzo& claro = llamadas[llamadas.size() - 2];
        const LlamadaLienzo& oscuro = llamadas.back();
        ASSERT_EQ(claro.tipo, LlamadaLienzo::CONTORNO);
        ASSERT_EQ(oscuro.tipo, LlamadaLienzo::CONTORNO);
        const int g = c.grosor;
        EXPECT_EQ((Zona{claro.x, claro.y, claro.ancho, claro.alto}), c.zona);
        EXPECT_EQ(claro.grosor, g);
        EXPECT_EQ(claro.color, COLOR_MARCA_CLARO);
        EXPECT_EQ((Zona{oscuro.x, oscuro.y, oscuro.ancho, oscuro.alto}),
                  (Zona{c.zona.x + g, c.zona.y + g, c.zona.ancho - 2 * g, c.zona.alto - 2 * g}));
        EXPECT_EQ(oscuro.grosor, g);
        EXPECT_EQ(oscuro.color, COLOR_MARCA_OSCURO);

        // After hiding, a drawing again has no outlines, as before the mark was first shown.
        v->ocultarMarca();
        lienzo.olvidar();
        v->dibujar(juego.get());
        EXPECT_TRUE(lienzo.llamadas(LlamadaLienzo::CONTORNO).empty());
    }
}

}  // namespace
