// The file dialogs' rules that every implementation shares, run through the
// tests' dialog: where a dialog opens, the name it proposes, and the name it
// takes from the one chosen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Dialogos.h"
#include "tests/comun/Ficheros.h"
#include "tests/platform/simulada/Simulacion.h"

namespace {

namespace fs = std::filesystem;
using Modo = DialogoFichero::Modo;

std::unique_ptr<DialogoFichero> dialogo(Modo modo)
{
    std::unique_ptr<DialogoFichero> d;
    if (modo == Modo::GUARDAR)
        d = std::make_unique<DialogoGuardar>();
    else
        d = std::make_unique<DialogoAbrir>();
    d->filtro = "Ficheros de juego (*.jt2)|*.JT2";
    d->extensionPorDefecto = "jt2";
    return d;
}

// Runs d answered with respuesta; what it opened at is the last record.
bool elegir(DialogoFichero& d, const fs::path& respuesta)
{
    simulacion::responderDialogo(respuesta.string());
    return d.ejecutar();
}

const Suceso& ultimoDialogo() { return simulacion::sucesos().back(); }

TEST(Dialogos, TheNameChosenGetsTheDefaultExtensionAlwaysWhenSavingAndWhenNothingIsThereWhenOpening)
{
    CarpetaTemporal dir;
    std::ofstream(dir / "sin").put('x');
    const struct {
        Modo modo;
        const char* elegido;
        const char* tomado;
    } casos[] = {
        {Modo::GUARDAR, "nueva", "nueva.jt2"}, {Modo::GUARDAR, "sin", "sin.jt2"},
        {Modo::GUARDAR, "p.jt2", "p.jt2"},     {Modo::GUARDAR, "p.txt", "p.txt"},
        {Modo::ABRIR, "sin", "sin"},           {Modo::ABRIR, "nueva", "nueva.jt2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo == Modo::GUARDAR ? "guardar " : "abrir ") + c.elegido);
        simulacion::reiniciar();
        const auto d = dialogo(c.modo);
        ASSERT_TRUE(elegir(*d, dir / c.elegido));
        EXPECT_EQ(d->nombreFichero, (dir / c.tomado).string());
        // The same dialog proposes it next time, without its folder.
        EXPECT_FALSE(d->ejecutar());
        EXPECT_EQ(ultimoDialogo().propuesto, c.tomado);
        EXPECT_EQ(d->nombreFichero, (dir / c.tomado).string()) << "kept on a cancel";
    }
}

TEST(Dialogos, EveryDialogOpensInTheFolderOfTheLastFileChosenOrTheNearestThatExists)
{
    CarpetaTemporal dir;
    fs::create_directories(dir / "a/b");
    simulacion::reiniciar();
    const auto guardar = dialogo(Modo::GUARDAR);
    const auto abrir = dialogo(Modo::ABRIR);
    ASSERT_TRUE(elegir(*guardar, dir / "a/b/partida"));

    EXPECT_FALSE(abrir->ejecutar());
    EXPECT_EQ(ultimoDialogo().carpeta, (dir / "a/b").string());
    EXPECT_EQ(ultimoDialogo().propuesto, "") << "a dialog that chose nothing yet proposes nothing";

    // A cancel leaves the folder where it was.
    ASSERT_TRUE(elegir(*abrir, dir / "otra"));
    EXPECT_FALSE(guardar->ejecutar());
    EXPECT_EQ(ultimoDialogo().carpeta, dir.camino().string());
    EXPECT_FALSE(abrir->ejecutar());
    EXPECT_EQ(ultimoDialogo().carpeta, dir.camino().string());

    ASSERT_TRUE(elegir(*guardar, dir / "a/b/partida"));
    fs::remove_all(dir / "a/b");
    EXPECT_FALSE(abrir->ejecutar());
    EXPECT_EQ(ultimoDialogo().carpeta, (dir / "a").string());
}

TEST(Dialogos, AFileThatCouldNotBeSavedOrLoadedLeavesTheFolderWhereItWas)
{
    CarpetaTemporal dir;
    fs::create_directories(dir / "bien");
    simulacion::reiniciar();
    const auto guardar = dialogo(Modo::GUARDAR);
    const auto abrir = dialogo(Modo::ABRIR);
    for (const auto& d : {guardar.get(), abrir.get()}) {
        SCOPED_TRACE(d == guardar.get() ? "guardar" : "abrir");
        ASSERT_TRUE(elegir(*guardar, dir / "bien/p"));
        ASSERT_TRUE(elegir(*d, "/proc/p.jt2"));
        d->noSirvio("/proc/otra.jt2");  // not its last choice: nothing
        EXPECT_FALSE(abrir->ejecutar());
        EXPECT_EQ(ultimoDialogo().carpeta, "/proc");
        d->noSirvio("/proc/p.jt2");
        EXPECT_FALSE(abrir->ejecutar());
        EXPECT_EQ(ultimoDialogo().carpeta, (dir / "bien").string());
        EXPECT_FALSE(guardar->ejecutar());
        EXPECT_EQ(ultimoDialogo().carpeta, (dir / "bien").string());
    }

    // Another dialog has chosen since: a later failure of the first choice
    // (a plain save again) leaves the folder of that other choice.
    ASSERT_TRUE(elegir(*guardar, "/proc/q.jt2"));
    ASSERT_TRUE(elegir(*abrir, dir / "bien/p.jt2"));
    guardar->noSirvio("/proc/q.jt2");
    EXPECT_FALSE(abrir->ejecutar());
    EXPECT_EQ(ultimoDialogo().carpeta, (dir / "bien").string());
    ASSERT_TRUE(elegir(*guardar, "/proc/q.jt2"));
    abrir->noSirvio(dir.camino().string() + "/bien/p.jt2");
    EXPECT_FALSE(abrir->ejecutar());
    EXPECT_EQ(ultimoDialogo().carpeta, "/proc");
}

}  // namespace
