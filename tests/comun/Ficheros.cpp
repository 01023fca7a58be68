/*
 * Reads and writes a file's bytes whole, and gives each test its own folder under the system's
 * temporary directory, which is removed with everything in it when the CarpetaTemporal is
 * destroyed.
 */
#include "tests/comun/Ficheros.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

std::vector<std::uint8_t> leerBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void escribirBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& datos)
{
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
}

CarpetaTemporal::CarpetaTemporal()
{
    std::string plantilla = (std::filesystem::temp_directory_path() / "tablexo-prueba-XXXXXX").string();
    // mkdtemp replaces the six X's in the buffer with a unique name and creates the folder, so the
    // string's own buffer is passed and then kept as the path.
    if (!mkdtemp(plantilla.data())) throw std::runtime_error("no se puede crear " + plantilla);
    ruta = plantilla;
}

CarpetaTemporal::~CarpetaTemporal()
{
    // The error_code overload reports a failed removal there instead of throwing from the
    // destructor.
    std::error_code ignorado;
    std::filesystem::remove_all(ruta, ignorado);
}
