#ifndef FICHEROS_CARPETADEENLACES_H
#define FICHEROS_CARPETADEENLACES_H

// A folder of the program's own for a moment, holding symbolic links: made
// empty and private (0700) under $TMPDIR or /tmp, and removed with the links
// made in it when it goes.

#include <string>
#include <vector>

class CarpetaDeEnlaces {
public:
    // Makes the folder; valida() tells whether it could.
    CarpetaDeEnlaces();
    ~CarpetaDeEnlaces();
    CarpetaDeEnlaces(const CarpetaDeEnlaces&) = delete;
    CarpetaDeEnlaces& operator=(const CarpetaDeEnlaces&) = delete;

    bool valida() const { return !ruta_.empty(); }
    const std::string& ruta() const { return ruta_; }
    // Makes in it a symbolic link called nombre (no slash) to destino; false
    // when it cannot.
    bool enlazar(const std::string& nombre, const std::string& destino);

private:
    std::string ruta_;
    std::vector<std::string> enlaces_;
};

#endif
