#ifndef FICHEROS_RUTAS_H
#define FICHEROS_RUTAS_H

// Paths as a person types them in a file dialog, the folders a dialog opens
// in, and the folders and files the program looks at or makes on its way.

#include <string>

// A name typed in a file dialog as a path: "~" and "~/..." from the home
// folder, an absolute path as it is, anything else relative to carpeta;
// without "." and ".." parts.
std::string resolverNombre(const std::string& texto, const std::string& carpeta);

// carpeta, or its nearest parent that exists: where a dialog can open.
std::string carpetaExistente(const std::string& carpeta);

// The folder that holds ruta: "." for a name without one, "/" for a name in the root.
std::string carpetaDe(const std::string& ruta);
// The last part of ruta, after its last slash: the name a dialog proposes for it.
std::string nombreSinCarpeta(const std::string& ruta);

// Whether ruta leads, through any links, to a folder; to a regular file.
bool esCarpeta(const std::string& ruta);
bool esFicheroNormal(const std::string& ruta);
// The person's home folder ($HOME, else "/").
std::string carpetaPersonal();
// The process's working folder, else (when it is gone or too long) the home folder.
std::string carpetaActual();
// The folder that holds the running program, with no trailing slash; "." when unknown.
std::string carpetaDelPrograma();

// Makes the folder ruta: 0 when it is there now, made or found already; else
// the system's error (errno), EEXIST for another kind of file under the name.
int crearCarpeta(const std::string& ruta);

// name with "." + extension added when its last component has no extension.
std::string conExtension(const std::string& nombre, const std::string& extension);

// The file that a name chosen to be opened stands for: the name as chosen
// when anything exists under it (a file without extension opens as it is),
// else the name with the default extension, as conExtension gives it.
std::string nombreParaAbrir(const std::string& nombre, const std::string& extension);

#endif
