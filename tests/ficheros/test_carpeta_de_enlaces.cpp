// A private folder of links, gone with what it holds, and the places it may
// be made in.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ficheros/CarpetaDeEnlaces.h"

namespace {

namespace fs = std::filesystem;

// The inner block ends the folder's life before the last check, so that check sees what the
// destructor left.
TEST(CarpetaDeEnlaces, IsPrivateHoldsItsLinksAndGoesWithThem)
{
    std::string ruta;
    {
        CarpetaDeEnlaces carpeta("/tmp");
        ASSERT_TRUE(carpeta.valida());
        ruta = carpeta.ruta();
        // rfind from position 0 equal to 0 means the path starts with "/tmp/".
        EXPECT_EQ(ruta.rfind("/tmp/", 0), 0u) << ruta;
        struct stat st {};
        ASSERT_EQ(lstat(ruta.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0700u);

        ASSERT_TRUE(carpeta.enlazar("es_ES.UTF-8", "/usr"));
        EXPECT_EQ(fs::read_symlink(ruta + "/es_ES.UTF-8"), "/usr");
        // A second link under a name already taken is refused, not replaced.
        EXPECT_FALSE(carpeta.enlazar("es_ES.UTF-8", "/usr")) << "a name already there";
        // Empty, dot, dot-dot, a slash inside or an absolute path are refused alike.
        for (const char* malo : {"", ".", "..", "a/b", "/etc/x"}) EXPECT_FALSE(carpeta.enlazar(malo, "/usr")) << malo;
    }
    // symlink_status does not follow links, so a link left dangling would still count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(ruta)));
}

TEST(CarpetaDeEnlaces, InAPlaceWhereNothingCanBeMadeIsNotValidAndLinksNothing)
{
    // A folder that does not exist, one where nothing can be made, and a device that is not a
    // folder.
    for (const char* lugar : {"/nonexistent", "/proc", "/dev/null"}) {
        CarpetaDeEnlaces carpeta(lugar);
        EXPECT_FALSE(carpeta.valida()) << lugar;
        EXPECT_FALSE(carpeta.enlazar("es_ES.UTF-8", "/usr")) << lugar;
    }
}

// Sets an environment variable (or removes it, given nothing) and puts back
// what it held when it goes.
class Variable {
public:
    // The old value is copied, since the pointer from getenv may not survive setenv; a null valor
    // removes the variable. nombre_ is kept as a pointer, so it must outlive the object.
    Variable(const char* nombre, const char* valor) : nombre_(nombre)
    {
        if (const char* v = std::getenv(nombre)) antes_ = v;
        if (valor) setenv(nombre, valor, 1);
        else unsetenv(nombre);
    }
    ~Variable()
    {
        if (antes_) setenv(nombre_, antes_->c_str(), 1);
        else unsetenv(nombre_);
    }
    // Copies are refused, since two objects would each restore the same variable.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* nombre_;
    std::optional<std::string> antes_;
};

// As the cases show, TMPDIR comes first and XDG_RUNTIME_DIR next, with /tmp always last; an empty
// or relative value, or one holding a colon, is skipped, and existence is not checked
// ("/nonexistent" is kept).
TEST(CarpetaDeEnlaces, PlacesAreTmpdirThenTheRuntimeFolderThenTmpNeverRelativeNorWithAColon)
{
    struct Caso {
        const char* tmpdir;
        const char* runtime;
        std::vector<std::string> lugares;
    };
    const Caso casos[] = {
        {nullptr, nullptr, {"/tmp"}},
        {"/var/tmp", "/run/user/1000", {"/var/tmp", "/run/user/1000", "/tmp"}},
        {"/nonexistent", "/run/user/1000", {"/nonexistent", "/run/user/1000", "/tmp"}},
        {"/a:b", "/run/user/1000", {"/run/user/1000", "/tmp"}},
        {"/var/tmp", "/run:x", {"/var/tmp", "/tmp"}},
        {"tmp", "", {"/tmp"}},
        {"", "relativa/run", {"/tmp"}},
        {":", ":/tmp", {"/tmp"}},
    };
    for (const Caso& c : casos) {
        // Both are made inside the loop, so each case's values are put back before the next case
        // sets its own.
        const Variable tmpdir("TMPDIR", c.tmpdir);
        const Variable runtime("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(lugaresDeCarpetasPropias(), c.lugares)
            << "TMPDIR=" << (c.tmpdir ? c.tmpdir : "(none)") << " XDG_RUNTIME_DIR=" << (c.runtime ? c.runtime : "(none)");
    }
}

}  // namespace
