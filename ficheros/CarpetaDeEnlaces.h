#ifndef FICHEROS_CARPETADEENLACES_H
#define FICHEROS_CARPETADEENLACES_H

// A folder of the program's own for a moment, holding symbolic links: made
// empty and private (0700) in a place given, and removed with the links made
// in it when it goes.

#include <string>
#include <vector>

// Where such a folder may be made, in the order to try them: $TMPDIR,
// $XDG_RUNTIME_DIR, /tmp. A place is left out unless it is an absolute path
// without a colon, which separates the entries of the variables that will
// name the folder (LOCPATH).
std::vector<std::string> lugaresDeCarpetasPropias();

class CarpetaDeEnlaces {
public:
    // Makes the folder in lugar; valida() tells whether it could.
    explicit CarpetaDeEnlaces(const std::string& lugar);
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
