#ifndef TESTS_FICHEROS_LLAMADASVIGILADAS_H
#define TESTS_FICHEROS_LLAMADASVIGILADAS_H

// The system calls of a save, as the tests see them. The test program
// defines open, open64, pwrite, pwrite64, fsync, rename, renameat2, link and
// linkat itself, ahead of the C library's, so the library under test is
// watched as it is, with no switch of its own: open can refuse unnamed files
// (O_TMPFILE), renameat2 renaming without replacing, as NFS and some FUSE
// file systems do, and link any link, as FAT does; each write and sync of a
// regular file notes the file's mode at that moment; and something can happen
// just before a file is put under a name.

#include <functional>
#include <string>
#include <vector>

// Whether open refuses O_TMPFILE, with EOPNOTSUPP. At the start it does when
// the environment has TABLEXO_SIN_FICHEROS_SIN_NOMBRE=1.
void negarFicherosSinNombre(bool negar);
bool ficherosSinNombreNegados();

// Whether renameat2 refuses RENAME_NOREPLACE, with EINVAL.
void negarRenombrarSinPisar(bool negar);

// Whether link and linkat refuse, with EPERM.
void negarEnlaces(bool negar);

// Runs antes once, just before the next call that puts a file under the name
// nombre: a rename or a link into it, or an open that makes it only if it is
// new (O_CREAT with O_EXCL). A call refused as above is not one.
void alColocar(const std::string& nombre, std::function<void()> antes);

// A write or a sync of a regular file: the file's path (for an unnamed one,
// its folder's followed by "/#inode (deleted)") and its mode's permission
// bits when it was made.
struct EscrituraVista {
    std::string ruta;
    unsigned modo;
};

// The writes and syncs seen since the last call.
std::vector<EscrituraVista> escriturasVistas();

#endif
