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
// On failure returns false and error says why, in Spanish; no temporary file
// is left behind. anteriorDanado, when given, tells whether a failed write in
// place also failed to put the old bytes back (the only way the file under
// the name can have changed).
bool escribirFicheroSeguro(const std::string& ruta, const std::vector<std::uint8_t>& datos, std::string& error,
                          bool* anteriorDanado = nullptr);

#endif
