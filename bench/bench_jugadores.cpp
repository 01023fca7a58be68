// Time and peak heap of one thorough move per game, level and fixed position,
// next to the plain exhaustive minimax, which the fast search must agree with, on
// the same positions. The moves must agree: a differing move fails the run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/memoria.h"
#include "players/Utjugadoraut3r.h"
#include "players/Utjugadorautc4.h"
#include "players/Utjugadorautot.h"
#include "referencia/Partidas.h"
#include "referencia/MinimaxExhaustivo.h"

namespace {

// The whole tree is built only up to this many nodes (about 1 GB of game copies);
// beyond it the full-tree run is skipped and only the plain recursion is timed.
constexpr std::size_t LIMITE_NODOS = 2'000'000;
// Divisor that turns the peak heap in bytes into the kibibytes shown in the pico_KB counters.
constexpr double KB = 1024.0;

// A named position to search. The game is held by shared_ptr, so every benchmark registered for
// the position shares one game object. evaluacion is the scoring the exhaustive search uses, and
// jugador builds the game's thorough player at a given level.
struct Posicion {
    std::string nombre;
    std::shared_ptr<tJuegoLogT2> juego;
    FuncionEvaluacion evaluacion;
    std::function<std::unique_ptr<tJugadorAutT2>(int)> jugador;
};

// The exhaustive search's move, and the node count that referencia::mejorJugada reports through
// its out-parameter.
struct Referencia {
    Casilla jugada;
    std::size_t nodos;
};

// Keyed by clave, e.g. "Otelo/inicio/4". Filled by exhaustiva, or by referenciaDe when a filter
// runs arbol_completo or rapida without it.
std::map<std::string, Referencia> referencias;
// Set by rapida when a move differs, and read by main for the exit status.
bool hayDiferencias = false;

std::string clave(const Posicion& p, int nivel) { return p.nombre + "/" + std::to_string(nivel); }

std::string texto(Casilla c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// The exhaustive move of p at nivel, worked out once and kept.
const Referencia& referenciaDe(const Posicion& p, int nivel)
{
    // The returned reference stays valid when other keys are inserted later, because std::map
    // never moves its elements.
    auto it = referencias.find(clave(p, nivel));
    if (it != referencias.end()) return it->second;
    Referencia r{};
    r.jugada = referencia::mejorJugada(p.juego.get(), nivel, p.evaluacion, &r.nodos);
    return referencias[clave(p, nivel)] = r;
}

// Registered with one iteration, so the search runs once. Its result replaces any stored
// reference, and the later runs for the same key compare against it.
void exhaustiva(benchmark::State& estado, const Posicion& p, int nivel)
{
    Referencia r{};
    for (auto _ : estado) r.jugada = referencia::mejorJugada(p.juego.get(), nivel, p.evaluacion, &r.nodos);
    referencias[clave(p, nivel)] = r;
    estado.counters["nodos"] = static_cast<double>(r.nodos);
    estado.SetLabel(texto(r.jugada));
}

void arbolCompleto(benchmark::State& estado, const Posicion& p, int nivel)
{
    const Referencia& r = referenciaDe(p, nivel);
    // Positions whose exhaustive tree exceeds LIMITE_NODOS are reported as skipped with their node
    // count, and no tree is built for them.
    if (r.nodos > LIMITE_NODOS) {
        estado.SkipWithError(("skipped: " + std::to_string(r.nodos) + " nodes").c_str());
        for (auto _ : estado) {
        }
        return;
    }
    Casilla c{};
    memoria::empezar();  // counted while timed: the run is too long to repeat
    for (auto _ : estado) {
        // The tree is built and destroyed inside the timed loop, so its whole size counts towards
        // the peak. The node count is taken from the reference, not from the tree.
        referencia::ArbolCompleto arbol(p.juego.get(), nivel, p.evaluacion);
        c = arbol.mejorJugada();
    }
    memoria::parar();
    estado.counters["nodos"] = static_cast<double>(r.nodos);
    estado.counters["pico_KB"] = static_cast<double>(memoria::picoDesdeReinicio()) / KB;
    estado.SetLabel(texto(c));
}

void rapida(benchmark::State& estado, const Posicion& p, int nivel)
{
    // The player is made once, outside the timing. Its first move is measured for heap and checked
    // against the exhaustive move. The loop then repeats the move for timing, as many times as the
    // library chooses.
    const std::unique_ptr<tJugadorAutT2> jugador = p.jugador(nivel);
    memoria::empezar();
    const Casilla c = jugador->elegirJugada(p.juego.get());
    memoria::parar();
    const double pico = static_cast<double>(memoria::picoDesdeReinicio()) / KB;
    const Casilla esperada = referenciaDe(p, nivel).jugada;
    // After SkipWithError the library's loop below runs no iterations, so a differing move is
    // reported, not timed.
    if (c != esperada) {
        hayDiferencias = true;
        estado.SkipWithError(("move " + texto(c) + " differs from the exhaustive " + texto(esperada)).c_str());
    }
    for (auto _ : estado) benchmark::DoNotOptimize(jugador->elegirJugada(p.juego.get()));
    estado.counters["pico_KB"] = pico;
    estado.SetLabel(texto(c));
}

// Hands the game on as a unique_ptr to the base type, from which it converts into the shared_ptr
// field of Posicion.
std::unique_ptr<tJuegoLogT2> aMano(std::unique_ptr<tJuegoLogT2> j) { return j; }

std::vector<Posicion> posiciones()
{
    // One factory per game, each making that game's thorough player at the requested level.
    auto c4 = [](int n) { return std::make_unique<tJugConzC4>(n); };
    auto t3 = [](int n) { return std::make_unique<tJugConz3R>(n); };
    auto ot = [](int n) { return std::make_unique<tJugConzOt>(n); };
    std::vector<Posicion> v;
    v.push_back({"Conecta4/inicio", aMano(partidas::conecta4(JUGADOR2)), evaluarC4, c4});
    v.push_back({"Conecta4/7_jugadas", partidas::conecta4Tras(7, 1), evaluarC4, c4});
    v.push_back({"Conecta4/15_jugadas", partidas::conecta4Tras(15, 1), evaluarC4, c4});
    v.push_back({"Conecta4/25_jugadas", partidas::conecta4Tras(25, 1), evaluarC4, c4});
    v.push_back({"TresEnRaya/inicio", aMano(partidas::tresEnRaya(JUGADOR2)), evaluar3R, t3});
    v.push_back({"Otelo/inicio", aMano(partidas::otelo(JUGADOR2)), evaluarOt, ot});
    v.push_back({"Otelo/10_discos", partidas::oteloConDiscos(10, 1), evaluarOt, ot});
    v.push_back({"Otelo/30_discos", partidas::oteloConDiscos(30, 1), evaluarOt, ot});
    v.push_back({"Otelo/50_discos", partidas::oteloConDiscos(50, 1), evaluarOt, ot});
    v.push_back({"Otelo/pase_forzado", partidas::oteloConPaseForzado(1), evaluarOt, ot});
    return v;
}

void registrar(const std::vector<Posicion>& todas)
{
    for (const Posicion& p : todas) {
        // Each position and level gets three benchmarks in this order: exhaustive, full tree,
        // fast. That is 10 positions × 3 levels × 3 = 90. In the default registration order the
        // exhaustive run fills the reference before the other two need it.
        for (int nivel : {2, 4, 6}) {
            const std::string base = p.nombre + "/" + std::to_string(nivel);
            // Names such as "Conecta4/7_jugadas/6/exhaustiva"; the prefix is the same string clave
            // builds.
            benchmark::RegisterBenchmark((base + "/exhaustiva").c_str(), exhaustiva, p, nivel)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((base + "/arbol_completo").c_str(), arbolCompleto, p, nivel)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((base + "/rapida").c_str(), rapida, p, nivel)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::vector<Posicion> todas = posiciones();
    // Prints who is to move in each position. Only Otelo positions, where dynamic_cast succeeds,
    // also print their disc count; the others get an empty suffix.
    for (const Posicion& p : todas) {
        auto* otelo = dynamic_cast<tJuegoOtelo*>(p.juego.get());
        std::printf("%s: %s to move%s\n", p.nombre.c_str(), p.juego->dameTurno() == JUGADOR2 ? "JUGADOR2" : "JUGADOR1",
                    otelo ? (", " + std::to_string(otelo->fichasJ1() + otelo->fichasJ2()) + " discs").c_str() : "");
    }
    registrar(todas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (hayDiferencias) std::fprintf(stderr, "a fast move differs from the exhaustive one\n");
    // A nonzero exit when any fast move differed, so a scripted run fails even though the
    // benchmarks completed.
    return hayDiferencias ? 1 : 0;
}
