#ifndef FICHEROS_RUTAS_H
#define FICHEROS_RUTAS_H

// Paths as a person types them in a file dialog, and the folders a dialog opens in.

#include <string>

// A name typed in a file dialog as a path: "~" and "~/..." from the home
// folder, an absolute path as it is, anything else relative to carpeta;
// without "." and ".." parts.
std::string resolverNombre(const std::string& texto, const std::string& carpeta);

// carpeta, or its nearest parent that exists: where a dialog can open.
std::string carpetaExistente(const std::string& carpeta);

// The folder that holds ruta: "." for a name without one, "/" for a name in the root.
std::string carpetaDe(const std::string& ruta);

bool esCarpeta(const std::string& ruta);
// The person's home folder ($HOME, else "/").
std::string carpetaPersonal();

// name with "." + extension added when its last component has no extension.
std::string conExtension(const std::string& nombre, const std::string& extension);

// The file that a name chosen to be opened stands for: the name as chosen
// when anything exists under it (a file without extension opens as it is),
// else the name with the default extension, as conExtension gives it.
std::string nombreParaAbrir(const std::string& nombre, const std::string& extension);

#endif
