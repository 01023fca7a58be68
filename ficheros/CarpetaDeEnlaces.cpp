#include "ficheros/CarpetaDeEnlaces.h"

#include <unistd.h>

#include <cstdlib>

CarpetaDeEnlaces::CarpetaDeEnlaces()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string plantilla = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/tablexo.XXXXXX";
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
    if (!valida() || nombre.empty() || nombre.find('/') != std::string::npos || nombre == "." || nombre == "..")
        return false;
    if (symlink(destino.c_str(), (ruta_ + "/" + nombre).c_str()) != 0) return false;
    enlaces_.push_back(nombre);
    return true;
}
