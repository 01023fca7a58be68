// The saved-game reader and writer, without a window.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Upartidaguardada.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends v as four bytes, least significant first, so 0x00000102 becomes 02 01 00 00.
void anadir32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A file of the given settings and moves.
Bytes fichero(std::uint8_t juego, std::uint8_t jugador, std::uint8_t nivel, std::uint8_t primero,
              const std::vector<Casilla>& jugadas)
{
    // The layout is four one-byte settings (game, opponent kind, level, first turn), then a 32-bit
    // move count at bytes 4 to 7, then eight bytes per move (x, then y, each 32-bit), so n moves
    // take 8 + 8n bytes.
    Bytes b{juego, jugador, nivel, primero};
    anadir32(b, static_cast<std::uint32_t>(jugadas.size()));
    for (const Casilla& c : jugadas) {
        anadir32(b, c.x);
        anadir32(b, c.y);
    }
    return b;
}

// A Tic-tac-toe match the person won with the top row.
const std::vector<Casilla> TRES_EN_RAYA_GANADO = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};

}  // namespace

TEST(PartidaGuardada, EjemploDeConecta4ByteAByte)
{
    PartidaGuardada p;
    p.tipoJuego = 1;
    p.tipoJugador = 2;
    p.nivelJugador = 4;
    p.primerTurno = JUGADOR1;
    p.jugadas = {{3, 0}, {5, 0}};
    // The header is 01 02 04 01 and the count is 02 00 00 00; (3,0) and (5,0) follow as two
    // four-byte values each, giving 8 + 2 × 8 = 24 bytes.
    const Bytes esperado = {0x01, 0x02, 0x04, 0x01, 0x02, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x05, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(codificarPartida(p), esperado);

    // Reading the expected bytes back must return every setting and the moves unchanged.
    const LecturaPartida l = leerPartida(esperado);
    ASSERT_TRUE(l.aceptada) << l.motivo;
    EXPECT_EQ(l.partida.tipoJuego, 1);
    EXPECT_EQ(l.partida.tipoJugador, 2);
    EXPECT_EQ(l.partida.nivelJugador, 4);
    EXPECT_EQ(l.partida.primerTurno, JUGADOR1);
    EXPECT_EQ(l.partida.jugadas, p.jugadas);
}

TEST(PartidaGuardada, LittleEndianAndRoundTrip)
{
    // The count and the coordinates are little-endian; a read gives back exactly what was written.
    const Bytes b = fichero(3, 1, 0, 2, {{2, 3}, {2, 2}});
    // Byte 8 is the low byte of the first move's x (2) and byte 12 the low byte of its y (3),
    // right after the count at bytes 4 to 7.
    EXPECT_EQ(b[8], 2);
    EXPECT_EQ(b[12], 3);
    const LecturaPartida l = leerPartida(b);
    ASSERT_TRUE(l.aceptada) << l.motivo;
    // Re-encoding what was read must reproduce the original bytes exactly.
    EXPECT_EQ(codificarPartida(l.partida), b);
}

TEST(PartidaGuardada, AcceptsWhatTheProgramWrites)
{
    struct Caso {
        const char* nombre;
        Bytes datos;
    };
    const Caso casos[] = {
        {"no moves", fichero(1, 1, 0, 1, {})},
        {"computer first", fichero(2, 2, 6, 2, {{1, 1}, {0, 0}})},
        {"random with a level left from before", fichero(2, 1, 6, 1, {{1, 1}})},
        {"a finished game", fichero(2, 2, 2, 1, TRES_EN_RAYA_GANADO)},
        {"an Othello opening", fichero(3, 2, 2, 1, {{5, 3}, {3, 2}})},
        {"a Connect 4 column filled to the top", fichero(1, 1, 0, 1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})},
    };
    // Every case must load; a failure prints the case name and the reason given.
    for (const Caso& c : casos) {
        const LecturaPartida l = leerPartida(c.datos);
        EXPECT_TRUE(l.aceptada) << c.nombre << ": " << l.motivo;
    }
}

TEST(PartidaGuardada, RefusesEveryKindOfBadFileNamingTheProblem)
{
    Bytes largo = fichero(1, 1, 0, 1, {{3, 0}});
    // One trailing byte makes 17 bytes where a single move needs exactly 16.
    largo.push_back(0);
    Bytes corto = fichero(1, 1, 0, 1, {{3, 0}, {4, 0}});
    // Dropping the last byte leaves 23 of the 24 bytes that two moves need.
    corto.pop_back();
    Bytes enorme = fichero(1, 1, 0, 1, {});
    enorme[4] = enorme[5] = enorme[6] = enorme[7] = 0xFF;  // 4294967295 moves announced

    struct Caso {
        const char* nombre;
        Bytes datos;
        const char* motivo;  // a piece of the reason given
        bool esPartida;      // a saved match, damaged; else none at all
    };
    // These cases show several rules. The level byte is reported as signed, so 0xFE reads as -2. A
    // thorough opponent allows only 2, 4 or 6, while random also allows 0. A seventh disc in one
    // Connect 4 column is refused where six are accepted. esPartida is expected true exactly when
    // the settings themselves are valid and the fault lies in the length or the moves.
    const Caso casos[] = {
        {"empty", {}, "está vacío", false},
        {"shorter than the settings", {1, 1, 0, 1, 0, 0, 0}, "al menos 8", true},
        {"two bytes of no settings", {'H', 'o'}, "el juego (72)", false},
        {"three bytes, the third no level", {1, 2, 9}, "concienzudo (9)", false},
        {"one byte too many", largo, "anuncia 1 jugada, que ocuparía 16 bytes", true},
        {"truncated move", corto, "mide 23 bytes", true},
        {"huge count", enorme, "anuncia 4294967295 jugadas, que ocuparían", true},
        {"game 0", fichero(0, 1, 0, 1, {}), "el juego (0)", false},
        {"game 4", fichero(4, 1, 0, 1, {}), "el juego (4) no es 1 (Conecta 4), 2 (Tres en Raya) ni 3 (Otelo)", false},
        {"opponent 0", fichero(1, 0, 0, 1, {}), "tipo de jugador (0)", false},
        {"opponent 3", fichero(1, 3, 2, 1, {}), "tipo de jugador (3)", false},
        {"thorough level 0", fichero(1, 2, 0, 1, {}), "concienzudo (0)", false},
        {"thorough level 3", fichero(1, 2, 3, 1, {}), "concienzudo (3) no es 2, 4 ni 6", false},
        {"thorough level -2", fichero(1, 2, 0xFE, 1, {}), "concienzudo (-2)", false},
        {"thorough level 8", fichero(2, 2, 8, 1, {}), "concienzudo (8)", false},
        {"random level 5", fichero(2, 1, 5, 1, {}), "aleatorio (5) no es 0, 2, 4 ni 6", false},
        {"first side 0", fichero(1, 1, 0, 0, {}), "turno inicial (0)", false},
        {"first side 3", fichero(1, 1, 0, 3, {}), "turno inicial (3)", false},
        {"column outside the board", fichero(1, 1, 0, 1, {{8, 0}}), "la jugada 1 (x = 8, y = 0) no es válida", true},
        {"Connect 4 move with a row", fichero(1, 1, 0, 1, {{3, 5}}), "la jugada 1 (x = 3, y = 5)", true},
        {"full column", fichero(1, 1, 0, 1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), "la jugada 7", true},
        {"occupied cell", fichero(2, 1, 0, 1, {{1, 1}, {1, 1}}), "la jugada 2 (x = 1, y = 1) no es válida", true},
        {"cell outside Tic-tac-toe", fichero(2, 1, 0, 1, {{0, 3}}), "la jugada 1", true},
        {"Othello cell that turns nothing", fichero(3, 1, 0, 1, {{0, 0}}), "la jugada 1 (x = 0, y = 0)", true},
        {"Othello pass with moves left", fichero(3, 1, 0, 1, {{8, 0}}), "la jugada 1 (x = 8, y = 0)", true},
        {"a move after the end", fichero(2, 2, 2, 1, [] {
             // The won Tic-tac-toe match plus one more move, so move 6 arrives after the game has
             // already ended.
             auto v = TRES_EN_RAYA_GANADO;
             v.push_back({2, 2});
             return v;
         }()), "la jugada 6 (x = 2, y = 2) llega después del final", true},
    };
    for (const Caso& c : casos) {
        const LecturaPartida l = leerPartida(c.datos);
        EXPECT_FALSE(l.aceptada) << c.nombre;
        // find only requires the fragment to appear somewhere in the reason.
        EXPECT_NE(l.motivo.find(c.motivo), std::string::npos) << c.nombre << ": \"" << l.motivo << "\"";
        EXPECT_EQ(l.esPartida, c.esPartida) << c.nombre;
    }
}

// A file that is no saved match says so first; one that is, damaged, says
// what is wrong with it; and what the program saves loads byte for byte.
TEST(PartidaGuardada, TellsAFileThatIsNoSavedMatchFromADamagedOne)
{
    const Bytes guardada = fichero(1, 2, 4, 1, {{3, 0}, {5, 0}, {3, 0}, {2, 0}});
    const std::string texto = "Lista de la compra:\nleche\npan\n";
    Bytes azar(200);
    // The fixed seed of this linear congruential step makes the 200 bytes the same on every run;
    // each byte comes from bits 16 to 23 of the state.
    std::uint32_t semilla = 12345;
    for (std::uint8_t& b : azar) {
        semilla = semilla * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(semilla >> 16);
    }
    // Removing 5 of the 40 bytes that four moves need leaves 35, the size the expected reason
    // quotes.
    Bytes cortada(guardada.begin(), guardada.end() - 5);
    Bytes malaJugada = guardada;
    // Offset 8 + 8 × 2 = 24 is the low byte of the third move's x, so that move now names column
    // 9.
    malaJugada[8 + 8 * 2] = 9;  // the third move, in a column the board has not

    struct Caso {
        const char* nombre;
        Bytes datos;
        bool esPartida;
        const char* motivo;
    };
    const Caso casos[] = {
        {"a text file", Bytes(texto.begin(), texto.end()), false, "el juego (76) no es 1 (Conecta 4)"},
        {"random bytes", azar, false, "el juego ("},
        {"a saved match cut short", cortada, true, "el fichero mide 35 bytes, pero anuncia 4 jugadas, que ocuparían 40"},
        {"a saved match with a bad move", malaJugada, true, "la jugada 3 (x = 9, y = 0) no es válida"},
    };
    for (const Caso& c : casos) {
        const LecturaPartida l = leerPartida(c.datos);
        EXPECT_FALSE(l.aceptada) << c.nombre;
        EXPECT_EQ(l.esPartida, c.esPartida) << c.nombre;
        // rfind with position 0 checks that the reason begins with the fragment, which is stricter
        // than the substring match used earlier. For the text file, its first byte is taken as the
        // game number.
        EXPECT_EQ(l.motivo.rfind(c.motivo, 0), 0u) << c.nombre << ": \"" << l.motivo << "\"";
    }

    // The undamaged original must still load and encode back to the same bytes.
    const LecturaPartida l = leerPartida(guardada);
    ASSERT_TRUE(l.aceptada) << l.motivo;
    EXPECT_EQ(codificarPartida(l.partida), guardada);
}
