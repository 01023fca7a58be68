#ifndef FICHEROS_LUGARESIMAGENES_H
#define FICHEROS_LUGARESIMAGENES_H

// Where the program's pictures are looked for, and what a person is told
// when one is found in none of those places.

#include <string>
#include <vector>

// The folders a picture is looked for in, in order: the current directory
// (""), then dirEjecutable and dirEjecutable/../share/tablexo, where the
// build and the install put the pictures beside the program (none of these
// two when dirEjecutable is empty).
std::vector<std::string> lugaresDeImagenes(const std::string& dirEjecutable);

// The path of fichero inside lugar ("" is the current directory).
std::string rutaEn(const std::string& lugar, const std::string& fichero);

// The message (Spanish) for a picture that could not be loaded from any of
// lugares: its name, then every place looked at, each as an absolute path
// with why the picture there was passed over (missing, a link loop, not a
// regular file, not a sound BMP...).
std::string mensajeImagenNoCargada(const std::string& fichero, const std::vector<std::string>& lugares);

#endif
