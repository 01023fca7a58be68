#include "app/Upartidaguardada.h"

#include <memory>
#include <string>
#include <vector>

#include "app/Ufabrica.h"
#include "ficheros/Enteros.h"
#include "support/Uerrores.h"

namespace {

// A file that is a saved match, damaged, when esPartida; else one that is none.
LecturaPartida rechazo(std::string motivo, bool esPartida = true)
{
    LecturaPartida r;
    r.esPartida = esPartida;
    r.motivo = std::move(motivo);
    return r;
}

std::string texto(std::uint64_t n) { return std::to_string(n); }

// The choices as a list in Spanish: "a, b ni c".
std::string enumeracion(const std::vector<std::string>& opciones)
{
    std::string s;
    for (std::size_t i = 0; i < opciones.size(); ++i) {
        if (i > 0) s += i + 1 == opciones.size() ? " ni " : ", ";
        s += opciones[i];
    }
    return s;
}

// "1 (Conecta 4), 2 (Tres en Raya) ni 3 (Otelo)".
std::string numerosDeJuegos()
{
    std::vector<std::string> v;
    for (const FilaJuego& j : juegos()) v.push_back(texto(j.numero) + " (" + j.nombre + ")");
    return enumeracion(v);
}

// "2, 4 ni 6", after the levels in antes.
std::string nivelesDeBusqueda(std::vector<std::string> antes = {})
{
    for (std::int8_t n : NIVELES) antes.push_back(std::to_string(n));
    return enumeracion(antes);
}

// Empty when the settings are sound, else what is wrong with them.
std::string motivoAjustes(const PartidaGuardada& p)
{
    if (!buscarJuego(p.tipoJuego))
        return "el juego (" + texto(p.tipoJuego) + ") no es " + numerosDeJuegos();
    if (p.tipoJugador != JUGADOR_ALEATORIO && p.tipoJugador != JUGADOR_CONCIENZUDO)
        return "el tipo de jugador (" + texto(p.tipoJugador) + ") no es " + texto(JUGADOR_ALEATORIO) +
               " (aleatorio) ni " + texto(JUGADOR_CONCIENZUDO) + " (concienzudo)";
    const int nivel = p.nivelJugador;
    if (p.tipoJugador == JUGADOR_CONCIENZUDO && !esNivel(nivel))
        return "el nivel del jugador concienzudo (" + std::to_string(nivel) + ") no es " + nivelesDeBusqueda();
    // With the random opponent the window saves whatever level it held: none yet, or the last one chosen.
    if (p.tipoJugador == JUGADOR_ALEATORIO && !esNivel(nivel) && nivel != 0)
        return "el nivel guardado con el jugador aleatorio (" + std::to_string(nivel) + ") no es " +
               nivelesDeBusqueda({"0"});
    if (p.primerTurno != JUGADOR1 && p.primerTurno != JUGADOR2)
        return "el turno inicial (" + texto(p.primerTurno) + ") no es 1 (usuario) ni 2 (ordenador)";
    return "";
}

std::string nombreJugada(std::size_t k, Casilla c)
{
    return "la jugada " + texto(k + 1) + " (x = " + texto(c.x) + ", y = " + texto(c.y) + ")";
}

// Empty when every move is legal in turn from the starting position, else the first fault.
std::string motivoJugadas(const PartidaGuardada& p)
{
    const std::unique_ptr<tJuegoLogT2> juego(crearJuego(p.tipoJuego, p.primerTurno));
    for (std::size_t k = 0; k < p.jugadas.size(); ++k) {
        const Casilla c = p.jugadas[k];
        if (juego->finJuego()) return nombreJugada(k, c) + " llega después del final de la partida";
        if (!juego->probar(c)) return nombreJugada(k, c) + " no es válida en su posición";
        try {
            juego->jugar(c);
        } catch (const EJuego&) {
            return nombreJugada(k, c) + " no es válida en su posición";
        }
    }
    return "";
}

}  // namespace

LecturaPartida leerPartida(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano == 0) return rechazo("el fichero está vacío", false);
    // The settings the file has; one cut short is checked on those it has,
    // the missing ones standing as sound.
    LecturaPartida r;
    PartidaGuardada& p = r.partida;
    p.tipoJuego = datos[0];
    p.tipoJugador = tamano > 1 ? datos[1] : JUGADOR_ALEATORIO;
    p.nivelJugador = static_cast<std::int8_t>(tamano > 2 ? datos[2] : 0);
    p.primerTurno = tamano > 3 ? static_cast<Turno>(datos[3]) : JUGADOR1;
    std::string motivo = motivoAjustes(p);
    if (!motivo.empty()) return rechazo(motivo, false);

    if (tamano < BYTES_CABECERA)
        return rechazo("el fichero mide " + texto(tamano) + " bytes y una partida guardada mide al menos " +
                       texto(BYTES_CABECERA));
    const std::uint32_t n = leer32(datos + 4);
    const std::uint64_t esperado = BYTES_CABECERA + std::uint64_t{BYTES_JUGADA} * n;
    if (tamano != esperado)
        return rechazo("el fichero mide " + texto(tamano) + " bytes, pero anuncia " + texto(n) +
                       (n == 1 ? " jugada, que ocuparía " : " jugadas, que ocuparían ") + texto(esperado) +
                       " bytes");

    p.jugadas.reserve(n);
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint8_t* jugada = datos + BYTES_CABECERA + BYTES_JUGADA * k;
        p.jugadas.push_back(Casilla{leer32(jugada), leer32(jugada + 4)});
    }
    motivo = motivoJugadas(p);
    if (!motivo.empty()) return rechazo(motivo);
    r.aceptada = true;
    return r;
}

LecturaPartida leerPartida(const std::vector<std::uint8_t>& datos) { return leerPartida(datos.data(), datos.size()); }

std::vector<std::uint8_t> codificarPartida(const PartidaGuardada& partida)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(BYTES_CABECERA + BYTES_JUGADA * partida.jugadas.size());
    bytes.push_back(partida.tipoJuego);
    bytes.push_back(partida.tipoJugador);
    bytes.push_back(static_cast<std::uint8_t>(partida.nivelJugador));
    bytes.push_back(static_cast<std::uint8_t>(partida.primerTurno));
    escribir32(bytes, static_cast<std::uint32_t>(partida.jugadas.size()));
    for (const Casilla& c : partida.jugadas) {
        escribir32(bytes, c.x);
        escribir32(bytes, c.y);
    }
    return bytes;
}
