/*
 * Picks candidate places for a private temporary folder, creates it with mkdtemp, and records
 * every symbolic link made through enlazar so the destructor can unlink them before removing the
 * folder.
 */
#include "ficheros/CarpetaDeEnlaces.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

std::vector<std::string> lugaresDeCarpetasPropias()
{
    std::vector<std::string> lugares;
    for (const char* variable : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
        const char* v = std::getenv(variable);
        if (v && *v == '/' && !std::strchr(v, ':')) lugares.emplace_back(v);
    }
    // /tmp is always the last candidate, whatever the environment holds.
    lugares.emplace_back("/tmp");
    return lugares;
}

CarpetaDeEnlaces::CarpetaDeEnlaces(const std::string& lugar)
{
    std::string plantilla = lugar + "/tablexo.XXXXXX";
    // When mkdtemp fails, ruta_ stays empty, so valida() is false and both enlazar and the
    // destructor do nothing.
    if (mkdtemp(plantilla.data())) ruta_ = plantilla;  // mkdtemp makes it 0700
}

CarpetaDeEnlaces::~CarpetaDeEnlaces()
{
    if (!valida()) return;
    for (const std::string& enlace : enlaces_) unlink((ruta_ + "/" + enlace).c_str());
    rmdir(ruta_.c_str());
}

bool CarpetaDeEnlaces::enlazar(const std::string& nombre, const std::string& destino)
{
    // Rejects any name that would leave the folder or be empty, so every link lies directly inside
    // it.
    if (!valida() || nombre.empty() || nombre.find('/') != std::string::npos || nombre == "." || nombre == "..")
        return false;
    if (symlink(destino.c_str(), (ruta_ + "/" + nombre).c_str()) != 0) return false;
    enlaces_.push_back(nombre);
    return true;
}
