// Writes the program's icon from its one description (tools/Icono.cpp):
//   --cpp FICHERO        its pixels at the sizes the windows carry, as C++
//                        source for the program (ImagenIcono, app/IconoTablexo.h)
//   --svg FICHERO        the SVG the package installs (escritorio/ keeps a copy)
//   --pam LADO FICHERO   the pixels at one size as a PAM picture, to compare
// Any number of them, in any order.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/Icono.h"

namespace {

// The sizes the desktop picks from for a window's frame, taskbar and
// switcher, at normal and double scale.
const int LADOS_VENTANA[] = {16, 32, 64};

// Red, green, blue and opacity of every pixel, row by row from the top.
std::vector<std::uint8_t> rgba(const Raster& r)
{
    std::vector<std::uint8_t> b;
    for (int y = 0; y < r.alto(); ++y)
        for (int x = 0; x < r.ancho(); ++x) {
            const Rgb p = r.pixel(x, y);
            b.insert(b.end(), {enByte(p.r), enByte(p.g), enByte(p.b), enByte(r.opacidad(x, y) * 255)});
        }
    return b;
}

std::string fuenteCpp()
{
    std::ostringstream s;
    s << "// Written at build time by tools/generaricono from tools/Icono.cpp.\n"
         "#include \"app/IconoTablexo.h\"\n\nnamespace {\n";
    for (int lado : LADOS_VENTANA) {
        s << "\nconst unsigned char PIXELES_" << lado << "[] = {";
        const std::vector<std::uint8_t> b = rgba(dibujarIcono(lado));
        for (std::size_t i = 0; i < b.size(); ++i)
            s << (i % 16 ? " " : "\n    ") << unsigned(b[i]) << ",";
        s << "\n};\n";
    }
    s << "\n}  // namespace\n\nconst std::vector<ImagenIcono>& iconoTablexo()\n{\n"
         "    static const std::vector<ImagenIcono> tamanos = {";
    for (int lado : LADOS_VENTANA) s << "{" << lado << ", PIXELES_" << lado << "}, ";
    s << "};\n    return tamanos;\n}\n";
    return s.str();
}

std::string pam(int lado)
{
    const std::vector<std::uint8_t> b = rgba(dibujarIcono(lado));
    return "P7\nWIDTH " + std::to_string(lado) + "\nHEIGHT " + std::to_string(lado) +
           "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" + std::string(b.begin(), b.end());
}

bool escribir(const std::string& ruta, const std::string& contenido)
{
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << contenido;
    f.close();
    if (!f) std::cerr << "no se pudo escribir " << ruta << "\n";
    return bool(f);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    const std::string uso = "uso: generaricono [--cpp FICHERO] [--svg FICHERO] [--pam LADO FICHERO]...\n";
    if (a.empty()) {
        std::cerr << uso;
        return 2;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        bool bien = true;
        if (a[i] == "--cpp" && i + 1 < a.size()) {
            bien = escribir(a[++i], fuenteCpp());
        } else if (a[i] == "--svg" && i + 1 < a.size()) {
            bien = escribir(a[++i], iconoSVG());
        } else if (a[i] == "--pam" && i + 2 < a.size()) {
            const int lado = std::atoi(a[i + 1].c_str());
            if (lado < 1 || lado > 1024) {
                std::cerr << uso;
                return 2;
            }
            bien = escribir(a[i + 2], pam(lado));
            i += 2;
        } else {
            std::cerr << uso;
            return 2;
        }
        if (!bien) return 1;
    }
    return 0;
}
