#include "app/Upresentacion.h"

#include "app/Ufabrica.h"
#include "app/tForPrincp.h"
#include "views/Utinterfazgraf3r.h"
#include "views/Utinterfazgrafc4.h"
#include "views/Utinterfazgrafot.h"

namespace {

// The row of the game that Vista shows, offered by the window's item opcion
// and its handler alElegir: the client area is the view's board with the
// status strip below.
template <class Vista>
PresentacionJuego fila(std::uint8_t numero, ElementoMenu TForm1::*opcion, void (TForm1::*alElegir)())
{
    return {numero, areaDeVentana(Vista::ANCHO, Vista::ALTO), [](Lienzo* l) -> tInterfazGrafT2* { return new Vista(l); },
            opcion, alElegir};
}

}  // namespace

const std::vector<PresentacionJuego>& presentaciones()
{
    static const std::vector<PresentacionJuego> tabla = {
        fila<tInterfazGrafC4>(JUEGO_CONECTA4, &TForm1::Conecta41, &TForm1::Conecta41Click),
        fila<tInterfazGraf3R>(JUEGO_3RAYA, &TForm1::TresenRaya1, &TForm1::TresenRaya1Click),
        fila<tInterfazGrafOt>(JUEGO_OTELO, &TForm1::Otello1, &TForm1::Otello1Click),
    };
    return tabla;
}

const PresentacionJuego* buscarPresentacion(std::uint8_t tipoJuego)
{
    for (const PresentacionJuego& p : presentaciones())
        if (p.numero == tipoJuego) return &p;
    return nullptr;
}
