// Writes the piece pictures into the folder given as the first argument. The
// names that follow it, if any, are the files the caller expects: the build
// passes the ones it has listed from the catalogue, and anything else than the
// pictures drawn here, in their order, is refused before a file is written.

#include <iostream>
#include <string>
#include <vector>

#include "ficheros/ImagenBMP.h"
#include "tools/Fichas.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "uso: " << argv[0] << " <carpeta de salida> [<fichero esperado>...]\n";
        return 2;
    }
    const std::string carpeta = argv[1];
    if (argc > 2) {
        std::vector<std::string> esperados(argv + 2, argv + argc), dibujados;
        for (const Ficha& f : fichas())
            dibujados.push_back(f.nombre);
        if (esperados != dibujados) {
            std::cerr << "se esperaban otras imágenes; se dibujan:";
            for (const std::string& nombre : dibujados)
                std::cerr << " " << nombre;
            std::cerr << "\n";
            return 2;
        }
    }
    for (const Ficha& f : fichas()) {
        const std::string ruta = carpeta + "/" + f.nombre;
        if (!guardarBMP(ruta, f.dibujar().pixelesRGB())) {
            std::cerr << "no se pudo escribir " << ruta << "\n";
            return 1;
        }
    }
    return 0;
}
