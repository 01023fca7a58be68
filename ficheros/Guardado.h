#ifndef FICHEROS_GUARDADO_H
#define FICHEROS_GUARDADO_H

// Saving a whole small file without harming what the name already held.

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

// What the caller of a save tells it: the words that are the caller's own,
// and how a folder is put on the disc.
struct ComoGuardar {
    // The caller's mark in the hidden name its new file has for an instant
    // (ficheros/FicheroNuevo.h): what a killed save left is known by it.
    std::string marca;
    // The reason given when the disc does not confirm the save, as the person
    // is to read it; the system's reason follows in brackets.
    std::string sinConfirmar;
    // Puts the entries of an open folder on the disc, as fsync does (0, or
    // -1 with errno set); another call can stand in, such as one that also
    // notes which folders a save synced.
    int (*sincronizarCarpeta)(int carpeta) = fsync;
};

// Saves datos under the name ruta without ever leaving a half-written file
// there: a file is written whole apart from the name, then put in its place.
// A symbolic link is followed, and one that leads nowhere gets the file it
// names created; but not one that another user planted in a sticky folder
// that everyone may write (ficheros/Enlaces.h). An existing file keeps its
// mode, owner and other names: where a new file could not keep them
// (another owner, a second hard link, a folder the person may not write) it
// is overwritten in place, its old bytes put back if the write fails.
// Refused with the file left as it was: a file the person may not write (a
// read-only one), a folder, a pipe or a device, a link loop, such a planted
// link. An existing file's extended attributes, its access list (ACL) among
// them, go with it; where they cannot, it is overwritten in place. At no
// moment may the new file be opened by anyone the old one shut out (nor, where
// there was none, by more than the umask lets any new file be). The
// folder is synced before success is told, so that a power cut cannot undo
// the save.
// On failure returns false and error says why, in Spanish; no temporary file
// is left behind, and one that a killed save left under the name's own
// temporary name is taken away by the next save of that name.
// anteriorDanado, when given, tells whether the file under the name may have
// changed despite the failure: a failed write in place whose old bytes could
// not be put back, or a new file put in place that the disc did not confirm.
bool escribirFicheroSeguro(const std::string& ruta, const std::vector<std::uint8_t>& datos, const ComoGuardar& como,
                          std::string& error, bool* anteriorDanado = nullptr);

#endif
