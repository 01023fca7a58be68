#ifndef FICHEROS_ENLACES_H
#define FICHEROS_ENLACES_H

// Where a name to be saved to leads once its symbolic links are followed.
// The save follows them itself, so that it can open the file it reaches
// without following anything more.

#include <sys/stat.h>

#include <string>

// A file that exists (info), or the name that a write would create.
struct Destino {
    std::string ruta;
    bool existe = false;
    struct stat info {};
};

// Follows the links from ruta to destino. False, with error saying why in
// Spanish, for a link loop (or too many links in a row), a link that cannot
// be read and a name that cannot be looked at.
bool seguirEnlaces(const std::string& ruta, Destino& destino, std::string& error);

#endif
