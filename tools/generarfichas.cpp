// Writes the piece pictures into the folder given as the first argument. The
// names that follow it, if any, are the files the caller expects: the build
// passes the ones this program listed for it, and anything else than the
// pictures drawn here, in their order, is refused before a file is written.
// With --lista instead, it draws nothing and writes the names of the pictures
// it draws on standard output, one a line: what the build makes and installs.

#include <iostream>
#include <string>
#include <vector>

#include "tools/Fichas.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "uso: " << argv[0] << " --lista | <carpeta de salida> [<fichero esperado>...]\n";
        return 2;
    }
    if (argc == 2 && std::string(argv[1]) == "--lista") {
        for (const Ficha& f : fichas())
            std::cout << f.nombre << "\n";
        return std::cout.flush() ? 0 : 1;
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
        if (!f.dibujar().guardarBMP(ruta)) {
            std::cerr << "no se pudo escribir " << ruta << "\n";
            return 1;
        }
    }
    return 0;
}
