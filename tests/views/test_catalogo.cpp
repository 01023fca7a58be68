// The catalogue of the piece pictures: one file to a picture, and the manual
// page, written for people, names the same pictures in the same order.

#include <gtest/gtest.h>

#include <fstream>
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

TEST(CatalogoFichas, EachPictureHasAFileOfItsOwn)
{
    // Two sets naming one file would draw and load the same picture for both.
    const std::vector<std::string> nombres = nombresDelCatalogo();
    EXPECT_EQ(std::set<std::string>(nombres.begin(), nombres.end()).size(), nombres.size());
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

}  // namespace
