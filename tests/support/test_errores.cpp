// The error classes: their standard messages, value copies, and that each is
// caught by its own handler only.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "support/Uerrores.h"
#include "support/Utlista.h"

namespace {

TEST(Errores, MensajesEstandarYPropios)
{
    EXPECT_EQ(ErrRango().dameMensaje(), "Error: Fuera de Rango.");
    EXPECT_EQ(EJuego().dameMensaje(), "Error de juego.");
    EXPECT_EQ(EJugador().dameMensaje(), "Error de jugador.");
    EXPECT_EQ(EInterfaz().dameMensaje(), "Error de interfaz.");
    // A given text is kept exactly, without prefix or formatting.
    const std::string columna = "Error de juego: La columna esta llena.";
    EXPECT_EQ(EJuego(columna).dameMensaje(), columna);
    EXPECT_EQ(Error("").dameMensaje(), "");
    EXPECT_EQ(ErrRango("La casilla no existe.").dameMensaje(), "La casilla no existe.");
}

// Throws the error a list raises when asked for a position holding no element.
void leerListaVacia()
{
    Lista<int> l;
    l[0];
}

TEST(Errores, ErrorDeListaLoCogeSoloSuManejador)
{
    std::string cogidoPor;
    try {
        try {
            leerListaVacia();
        } catch (EJuego) {
            cogidoPor = "EJuego";
        } catch (EJugador) {
            cogidoPor = "EJugador";
        } catch (EInterfaz) {
            cogidoPor = "EInterfaz";
        }
    } catch (ErrRango e) {  // by value: the copy carries the thrown text
        cogidoPor = "ErrRango: " + e.dameMensaje();
    }
    EXPECT_EQ(cogidoPor, "ErrRango: La casilla no existe.");
}

// Which of four handlers, tried in the order A, B, C, D, catches what lanzar throws.
template <class A, class B, class C, class D>
std::string cogidoPor(const std::function<void()>& lanzar)
{
    try {
        lanzar();
    } catch (const A&) {
        return typeid(A).name();
    } catch (const B&) {
        return typeid(B).name();
    } catch (const C&) {
        return typeid(C).name();
    } catch (const D&) {
        return typeid(D).name();
    }
    return "nada";
}

// A click's errors are told apart by one handler per class, and the computer
// is asked again only on EJuego: in either order of the handlers, each error
// passes the others' and reaches its own.
TEST(Errores, CadaClaseLaCogeSoloSuManejador)
{
    const struct {
        std::function<void()> lanzar;
        std::string clase;
    } casos[] = {
        {[] { throw EInterfaz(); }, typeid(EInterfaz).name()},
        {[] { throw EJuego("x"); }, typeid(EJuego).name()},
        {[] { throw EJugador(); }, typeid(EJugador).name()},
        {[] { throw ErrRango(); }, typeid(ErrRango).name()},
    };
    for (const auto& c : casos) {
        EXPECT_EQ((cogidoPor<EInterfaz, EJuego, EJugador, ErrRango>(c.lanzar)), c.clase);
        EXPECT_EQ((cogidoPor<ErrRango, EJugador, EJuego, EInterfaz>(c.lanzar)), c.clase);
    }
}

TEST(Errores, UnaCopiaLlevaElMismoMensaje)
{
    const EJuego original("Error de juego: La columna esta llena.");
    EJuego copia = original;
    EXPECT_EQ(copia.dameMensaje(), original.dameMensaje());
    EJuego asignada;
    asignada = original;
    EXPECT_EQ(asignada.dameMensaje(), "Error de juego: La columna esta llena.");
}

}  // namespace
