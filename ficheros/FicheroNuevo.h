#ifndef FICHEROS_FICHERONUEVO_H
#define FICHEROS_FICHERONUEVO_H

// A new file for a name that takes the name only once it is whole: it is
// written apart, then linked or renamed into place, and its folder is put on
// the disc. Meanwhile it has no name where the system offers unnamed files;
// elsewhere, and for the instant before a rename, it has a hidden one made
// from the name's own and the caller's mark, so that a save killed in that
// instant leaves at most one such file per name, which the next save of the
// name takes away. Where only a plain rename can put it in place (FAT), the
// name is first taken by an empty file, which the rename replaces: a save
// killed between the two leaves that empty file under the name, and the next
// save of the name replaces it.

#include <sys/types.h>

#include <string>

// The hidden name for the new file of ruta, in ruta's folder:
// "." + its name + "." + marca, or, for a name too long to grow, a
// fixed-length "." + marca + "-" followed by 16 hexadecimal digits made from it.
std::string nombreTemporal(const std::string& ruta, const std::string& marca);

// Takes away what an earlier save of ruta, killed between naming its new
// file and putting it in place, left under its hidden name: a regular file of
// the person's own with no other name, or whose second name is ruta itself
// (killed between linking it to ruta and taking the hidden name away), so
// that ruta then has one name and is replaced as usual. Anything else there
// is not the program's and stays.
void quitarResto(const std::string& ruta, const std::string& marca);

// Puts the entries of the folder carpeta on the disc through sincronizar
// (which does what fsync does to the open folder it is given; null is
// fsync itself), so that a name
// just given or replaced there survives a power cut. False, with errno set,
// when the disc does not confirm it; true where it cannot be done at all (a
// folder the person may not read, a file system that does not sync folders).
bool sincronizarCarpeta(const std::string& carpeta, int (*sincronizar)(int carpeta));

// The new file for the name ruta. The destructor closes it and removes its
// hidden name if it was not put in place.
class FicheroNuevo {
public:
    FicheroNuevo(const std::string& ruta, const std::string& marca);
    ~FicheroNuevo();
    FicheroNuevo(const FicheroNuevo&) = delete;
    FicheroNuevo& operator=(const FicheroNuevo&) = delete;

    // Makes the file, empty, as the person, with no permission beyond
    // permisos and those the umask or the folder's default access list leave
    // of them; false, with errno set, when the folder takes no new file.
    bool crear(mode_t permisos);
    // The open file, to be written.
    int descriptor() const { return fd; }
    // Puts the file under its name: beside nothing (false with EEXIST if a
    // file has appeared there), or over the file there when reemplazar.
    // False, with errno set, when it cannot.
    bool colocar(bool reemplazar);

private:
    bool enlazar(const std::string& destino);
    bool colocarNombrado(bool reemplazar);
    bool renombrarSinPisar();
    bool renombrarSobreReserva();

    std::string ruta;
    std::string marca;
    int fd = -1;
    std::string temporal;  // the hidden name while it has one
};

#endif
