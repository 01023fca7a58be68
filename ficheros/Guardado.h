#ifndef FICHEROS_GUARDADO_H
#define FICHEROS_GUARDADO_H

// Saving a whole small file without harming what the name already held.

#include <cstdint>
#include <string>
#include <vector>

// Saves datos under the name ruta without ever leaving a half-written file
// there: a file is written whole apart from the name, then put in its place.
// A symbolic link is followed, and one that leads nowhere gets the file it
// names created. An existing file keeps its mode, owner and other names: where
// a new file could not keep them (another owner, a second hard link, a folder
// the person may not write) it is overwritten in place, its old bytes put back
// if the write fails. Refused with the file left as it was: a file the person
// may not write (a read-only one), a folder, a pipe or a device, a link loop.
// An existing file's extended attributes, its access list (ACL) among them,
// go with it; where they cannot, it is overwritten in place. The folder is
// synced before success is told, so that a power cut cannot undo the save.
// On failure returns false and error says why, in Spanish; no temporary file
// is left behind, and one that a killed save left under the name's own
// temporary name is taken away by the next save of that name.
// anteriorDanado, when given, tells whether the file under the name may have
// changed despite the failure: a failed write in place whose old bytes could
// not be put back, or a new file put in place that the disc did not confirm.
bool escribirFicheroSeguro(const std::string& ruta, const std::vector<std::uint8_t>& datos, std::string& error,
                          bool* anteriorDanado = nullptr);

// The call that puts a folder's entries on the disc once a save has named a
// file there: fsync, or what a test puts in its place to see which folders
// are synced and what a failure does (null puts fsync back).
using SincronizarCarpeta = int (*)(int carpeta);
void ponerSincronizarCarpeta(SincronizarCarpeta sincronizar);

#endif
