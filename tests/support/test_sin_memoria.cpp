// What the containers do when a node cannot be allocated: the insertion
// throws std::bad_alloc and the container is left as it was, its current
// position included, so that no element is lost without a word.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <vector>

#include "support/Ucolaiter.h"
#include "support/Utlistaord.h"
#include "tests/comun/AsignacionesFallidas.h"
#include "tests/support/Contenido.h"

namespace {

bool todasFallan() { return true; }

// Runs f with every allocation failing; whether it threw std::bad_alloc.
bool sinMemoria(const std::function<void()>& f)
{
    bool agotada = false;
    fallaAsignacion = todasFallan;
    try {
        f();
    } catch (const std::bad_alloc&) {
        agotada = true;
    }
    fallaAsignacion = nullptr;
    return agotada;
}

class ListaVista : public Lista<int> {
public:
    using Lista<int>::indiceActual;
};

TEST(SinMemoria, ListaAvisaYQuedaComoEstaba)
{
    ListaVista l;
    for (int x : {10, 20, 30}) l.insertarFinal(x);
    struct Caso {
        const char* nombre;
        std::function<void()> insercion;
    };
    const Caso casos[] = {
        {"insertar al principio", [&] { l.insertar(0, 5); }},
        {"insertar en medio", [&] { l.insertar(2, 25); }},
        {"insertar al final", [&] { l.insertar(3, 40); }},
        {"insertarFinal", [&] { l.insertarFinal(40); }},
    };
    for (const Caso& c : casos) {
        l[1];
        EXPECT_TRUE(sinMemoria(c.insercion)) << c.nombre;
        EXPECT_EQ(l.indiceActual(), 1u) << c.nombre;  // not walked to where the element would have gone
        EXPECT_EQ(contenido(l), (std::vector<int>{10, 20, 30})) << c.nombre;
    }
    l.insertarFinal(40);  // and the list works on
    EXPECT_EQ(contenido(l), (std::vector<int>{10, 20, 30, 40}));
}

bool menor(int a, int b) { return a < b; }

TEST(SinMemoria, ListaOrdAvisaYQuedaComoEstaba)
{
    ListaOrd<int, &menor> l;
    for (int x : {2, 4, 6}) l.insertar(x);
    EXPECT_TRUE(sinMemoria([&] { l.insertar(1); }));
    EXPECT_EQ(contenido(l), (std::vector<int>{2, 4, 6}));
    EXPECT_FALSE(sinMemoria([&] { l.insertar(4); }));  // an element already there needs no room
    EXPECT_TRUE(l.insertar(1));
    EXPECT_EQ(contenido(l), (std::vector<int>{1, 2, 4, 6}));
}

TEST(SinMemoria, ColaIterNoPierdeUnaJugadaSinAvisar)
{
    ColaIter<int> c;
    c.encolar(1);
    EXPECT_TRUE(sinMemoria([&] { c.encolar(2); }));
    EXPECT_EQ(c.longitud(), 1u);
    int x = 0;
    ASSERT_TRUE(c.iniciar());
    ASSERT_TRUE(c.dameActual(x));
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(c.siguiente());
    c.encolar(2);
    EXPECT_EQ(c.longitud(), 2u);
}

}  // namespace
