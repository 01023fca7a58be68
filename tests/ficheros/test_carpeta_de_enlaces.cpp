// A private folder of links, gone with what it holds.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "ficheros/CarpetaDeEnlaces.h"

namespace {

namespace fs = std::filesystem;

TEST(CarpetaDeEnlaces, IsPrivateHoldsItsLinksAndGoesWithThem)
{
    std::string ruta;
    {
        CarpetaDeEnlaces carpeta;
        ASSERT_TRUE(carpeta.valida());
        ruta = carpeta.ruta();
        struct stat st {};
        ASSERT_EQ(lstat(ruta.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0700u);

        ASSERT_TRUE(carpeta.enlazar("es_ES.UTF-8", "/usr"));
        EXPECT_EQ(fs::read_symlink(ruta + "/es_ES.UTF-8"), "/usr");
        EXPECT_FALSE(carpeta.enlazar("es_ES.UTF-8", "/usr")) << "a name already there";
        for (const char* malo : {"", ".", "..", "a/b", "/etc/x"}) EXPECT_FALSE(carpeta.enlazar(malo, "/usr")) << malo;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(ruta)));
}

}  // namespace
