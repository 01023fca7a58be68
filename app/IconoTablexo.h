#ifndef APP_ICONOTABLEXO_H
#define APP_ICONOTABLEXO_H

// The program's icon at the sizes its windows carry. Its pixels are drawn at
// build time (tools/generaricono) from the same description as the icon the
// package installs, and compiled into the program.

#include <vector>

#include "ficheros/Imagen.h"

const std::vector<ImagenIcono>& iconoTablexo();

#endif
