#include "app/Upresentacion.h"

#include "app/Ufabrica.h"
#include "views/Utinterfazgraf3r.h"
#include "views/Utinterfazgrafc4.h"
#include "views/Utinterfazgrafot.h"

namespace {

// The row of the game that Vista shows: the client area is the view's board
// with the status strip below.
template <class Vista>
PresentacionJuego fila(std::uint8_t numero)
{
    return {numero, areaDeVentana(Vista::ANCHO, Vista::ALTO), [](Lienzo* l) -> tInterfazGrafT2* { return new Vista(l); }};
}

}  // namespace

const std::vector<PresentacionJuego>& presentaciones()
{
    static const std::vector<PresentacionJuego> tabla = {
        fila<tInterfazGrafC4>(JUEGO_CONECTA4),
        fila<tInterfazGraf3R>(JUEGO_3RAYA),
        fila<tInterfazGrafOt>(JUEGO_OTELO),
    };
    return tabla;
}

const PresentacionJuego* buscarPresentacion(std::uint8_t tipoJuego)
{
    for (const PresentacionJuego& p : presentaciones())
        if (p.numero == tipoJuego) return &p;
    return nullptr;
}
