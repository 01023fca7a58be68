// The catalogue of the piece pictures: one file to a picture at every size,
// and the manual page, written for people, names the same pictures in the
// same order and says how the larger ones are named.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "views/CatalogoFichas.h"

namespace {

std::vector<std::string> nombresDelCatalogo()
{
    std::vector<std::string> nombres;
    for (const FichasJuego& fichas : CATALOGO_FICHAS)
        nombres.insert(nombres.end(), fichas.begin(), fichas.end());
    return nombres;
}

TEST(CatalogoFichas, EachPictureHasAFileOfItsOwnAtEverySize)
{
    // Two sets naming one file would draw and load the same picture for both.
    std::vector<std::string> nombres;
    for (unsigned n = 1; n <= ESCALA_MAXIMA; ++n)
        for (const std::string& f : nombresDelCatalogo()) nombres.push_back(ficheroAEscala(f, n));
    EXPECT_EQ(std::set<std::string>(nombres.begin(), nombres.end()).size(), nombres.size());
    EXPECT_EQ(ficheroAEscala("fichaA.bmp", 1), "fichaA.bmp");
    EXPECT_EQ(ficheroAEscala("fichaA.bmp", 2), "fichaA@2x.bmp");
    EXPECT_EQ(ficheroAEscala("3RN.bmp", 3), "3RN@3x.bmp");
    for (const FichasJuego& fichas : CATALOGO_FICHAS)
        EXPECT_GE(fichas.cuantas, std::size_t(IMAGEN_N) + 1) << fichas[0];
}

TEST(CatalogoFichas, TheManualNamesEveryPictureInOrder)
{
    std::ifstream pagina(TABLEXO_MANUAL);
    ASSERT_TRUE(pagina) << TABLEXO_MANUAL;
    const std::regex imagen(R"([A-Za-z0-9_-]+\.bmp)");
    std::vector<std::string> nombradas;
    for (std::string linea; std::getline(pagina, linea);)
        for (std::sregex_iterator i(linea.begin(), linea.end(), imagen), fin; i != fin; ++i)
            nombradas.push_back(i->str());
    EXPECT_EQ(nombradas, nombresDelCatalogo());
}

TEST(CatalogoFichas, TheManualSaysHowTheLargerPicturesAreNamed)
{
    std::ifstream pagina(TABLEXO_MANUAL);
    ASSERT_TRUE(pagina) << TABLEXO_MANUAL;
    const std::string texto((std::istreambuf_iterator<char>(pagina)), {});
    for (unsigned n = 2; n <= ESCALA_MAXIMA; ++n)
        EXPECT_NE(texto.find("@" + std::to_string(n) + "x"), std::string::npos) << n;
}

}  // namespace
