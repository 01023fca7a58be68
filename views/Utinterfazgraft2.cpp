#include "views/Utinterfazgraft2.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

tBMP::tBMP(std::string nombreFichero) : imagen(cargarImagen(nombreFichero)) {}

tBMP::~tBMP()
{
    imagen.reset();
}

ConjuntoImagenes::ConjuntoImagenes(const FichasJuego& fichas) : fichas(&fichas) {}

namespace {

// The path of fichero inside lugar ("" is the current directory).
std::string rutaEn(const std::string& lugar, const std::string& fichero)
{
    return lugar.empty() ? fichero : lugar + "/" + fichero;
}

// How a place is named in the error message: its absolute, tidy path.
std::string rutaLegible(const std::string& ruta)
{
    std::error_code error;
    const std::filesystem::path absoluta = std::filesystem::absolute(ruta, error);
    return error ? ruta : absoluta.lexically_normal().string();
}

// Why the picture at ruta was passed over.
std::string motivoNoCargada(const std::string& ruta)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status estado = fs::status(ruta, error);  // through links
    if (estado.type() == fs::file_type::not_found) return "no existe";
    if (error == std::errc::too_many_symbolic_link_levels) return "es un enlace simbólico en bucle";
    if (error) return "no se puede abrir";
    if (!fs::is_regular_file(estado)) return "no es un fichero normal";
    return "no es un BMP válido";
}

std::string mensajeNoCargada(const std::string& fichero, const std::vector<std::string>& lugares)
{
    std::string m = "No se ha podido cargar la imagen \"" + fichero + "\". Se ha buscado en:";
    for (const std::string& lugar : lugares) {
        const std::string ruta = rutaEn(lugar, fichero);
        m += "\n  " + rutaLegible(ruta) + " (" + motivoNoCargada(ruta) + ")";
    }
    return m;
}

}  // namespace

bool ConjuntoImagenes::cargar(const std::vector<std::string>& lugares, std::string& mensajeError, int escala)
{
    liberar();
    for (const char* fichero : *fichas) {
        std::unique_ptr<tBMP> bmp;
        const std::string* hallada = nullptr;
        for (const std::string& lugar : lugares) {
            bmp = std::make_unique<tBMP>(rutaEn(lugar, fichero));
            if (bmp->dameImagen()) {
                hallada = &lugar;
                break;
            }
        }
        if (!hallada) {
            mensajeError = mensajeNoCargada(fichero, lugares);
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
    for (std::size_t i = 0; i < CATALOGO_FICHAS.size(); ++i)
        if (&CATALOGO_FICHAS[i] == &fichas)
            return conjuntos[i];
    throw std::invalid_argument("no es un conjunto del catálogo de fichas");
}

bool cargarImagenesJuegos(const std::string& dirEjecutable, std::string& mensajeError, int escala)
{
    std::vector<std::string> lugares{""};
    if (!dirEjecutable.empty()) {
        lugares.push_back(dirEjecutable);
        lugares.push_back(dirEjecutable + "/../share/tablexo");
    }
    for (ConjuntoImagenes& conjunto : conjuntosJuegos())
        if (!conjunto.cargar(lugares, mensajeError, escala)) {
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

Casilla tInterfazGrafT2::casillaEn(unsigned px, unsigned py)
{
    const unsigned x = indiceX(px);
    const unsigned y = indiceY(py);
    return Casilla{x, y};
}

void tInterfazGrafT2::dibujarComun(const tJuegoLogT2& juego, int puntos, const FichasJuego& fichas,
                                   const std::string& segundaLinea)
{
    lienzo->colorPincel(COLOR_CARA_BOTON);
    lienzo->fuente("Arial", puntos, COLOR_NEGRO);
    escribirTurno(juego);
    // Below the status line: half its height is truncated before tripling.
    if (!segundaLinea.empty())
        escribirCentrado(segundaLinea, int(dameAlto()) + 3 * (lienzo->altoTexto(segundaLinea) / 2));
    dibujarCasillas(juego, fichas);
}

void tInterfazGrafT2::escribirCentrado(const std::string& texto, int y)
{
    const int x = int(dameAncho() / 2) - lienzo->anchoTexto(texto) / 2;
    lienzo->escribirTexto(x, y, texto);
}

void tInterfazGrafT2::escribirTurno(const tJuegoLogT2& juego)
{
    const std::string turno = juego.dameTurno() == JUGADOR1 ? "Turno: Jugador 1" : "Turno: Ordenador";
    const int x = int(dameAncho() / 2) - lienzo->anchoTexto(turno) / 2;
    const int y = int(dameAlto()) + lienzo->altoTexto(turno) / 2;
    // The lines differ in width and so start at different x: clear what the
    // last one left, or the edge of a longer line shows beside a shorter one.
    lienzo->rellenar(0, int(dameAlto()), int(dameAncho()), int(ALTO_FRANJA_ESTADO));
    // The person's line is written with four spaces after it that its centring
    // does not measure: they only widen its box, which the brush fills like
    // the strip just cleared.
    lienzo->escribirTexto(x, y, juego.dameTurno() == JUGADOR1 ? turno + "    " : turno);
}

void tInterfazGrafT2::dibujarCasillas(const tJuegoLogT2& juego, const FichasJuego& fichas)
{
    const Tablero* tablero = juego.dameTablero();
    if (!tablero)
        return;
    const ConjuntoImagenes& imagenes = imagenesDe(fichas);
    for (unsigned x = 0; x < juego.numColumnas(); ++x)
        for (unsigned y = 0; y < juego.numFilas(); ++y) {
            Turno t = NINGUNO;
            tablero->leer(x, y, t);
            const ImagenFicha i = t == JUGADOR1 ? IMAGEN_A : t == JUGADOR2 ? IMAGEN_B : IMAGEN_N;
            dibujarImagen(int(x * fichas.lado), int(y * fichas.lado), imagenes.imagen(i));
        }
}

void tInterfazGrafT2::dibujarImagen(int x, int y, const Imagen* imagen)
{
    if (imagen)
        lienzo->dibujarImagen(x, y, *imagen);
}

// ---- the keyboard's mark ----

namespace {

// The width of each band of the mark: a 25th of what it covers, at least 2 pixels.
constexpr int GROSOR_MINIMO_MARCA = 2;
constexpr int PARTES_POR_GROSOR_MARCA = 25;

}  // namespace

Casilla& tInterfazGrafT2::posicionMarca()
{
    if (!marcaColocada) {
        marca = inicioMarca();
        marcaColocada = true;
    }
    return marca;
}

bool tInterfazGrafT2::mostrarMarca()
{
    posicionMarca();
    const bool estaba = marcaVisible;
    marcaVisible = true;
    return !estaba;
}

void tInterfazGrafT2::moverMarca(Direccion direccion)
{
    if (mostrarMarca())
        return;
    marca = pasoMarca(posicionMarca(), direccion);
}

bool tInterfazGrafT2::ocultarMarca()
{
    const bool estaba = marcaVisible;
    marcaVisible = false;
    return estaba;
}

Zona tInterfazGrafT2::zonaMarca()
{
    return zonaDeMarca(posicionMarca());
}

void tInterfazGrafT2::puntoMarca(unsigned& px, unsigned& py)
{
    const Zona z = zonaMarca();
    px = unsigned(z.x + z.ancho / 2);
    py = unsigned(z.y + z.alto / 2);
}

Casilla tInterfazGrafT2::pasoEnRejilla(Casilla desde, Direccion direccion, unsigned columnas, unsigned filas)
{
    Casilla c = desde;
    switch (direccion) {
    case Direccion::IZQUIERDA:
        if (c.x > 0) --c.x;
        break;
    case Direccion::DERECHA:
        if (c.x + 1 < columnas) ++c.x;
        break;
    case Direccion::ARRIBA:
        if (c.y > 0) --c.y;
        break;
    case Direccion::ABAJO:
        if (c.y + 1 < filas) ++c.y;
        break;
    }
    return c;
}

void tInterfazGrafT2::dibujarMarca()
{
    if (!marcaVisible)
        return;
    const Zona z = zonaMarca();
    const int g = std::max(GROSOR_MINIMO_MARCA, std::min(z.ancho, z.alto) / PARTES_POR_GROSOR_MARCA);
    lienzo->contorno(z.x, z.y, z.ancho, z.alto, g, COLOR_MARCA_CLARO);
    lienzo->contorno(z.x + g, z.y + g, z.ancho - 2 * g, z.alto - 2 * g, g, COLOR_MARCA_OSCURO);
}
