#ifndef FICHEROS_ENLACES_H
#define FICHEROS_ENLACES_H

// Where a name to be saved to leads once its symbolic links are followed.
// The save follows them itself, so that it can open the file it reaches
// without following anything more; it therefore applies to each link the
// rule the system applies in a folder that everyone may write and where only
// owners may remove entries (sticky, such as /tmp): a link there is followed
// only when it is the person's own or the folder owner's, so that nobody can
// send the person's save to a file of their choice by planting a link.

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
// be read, a name that cannot be looked at, and a link that the rule above
// does not let be followed, dangling or not.
bool seguirEnlaces(const std::string& ruta, Destino& destino, std::string& error);

#endif
