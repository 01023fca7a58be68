/*
 * Builds the ordered list of folders a picture is looked for in, joins a folder and a file name
 * into a path, and composes the Spanish message that names every place tried. Each place's reason
 * is found by examining its path again with std::filesystem when the message is built.
 */
#include "ficheros/LugaresImagenes.h"

#include <filesystem>
#include <system_error>

#include "ficheros/TextoMostrable.h"

namespace {

// How a place is named in the error message: its absolute, tidy path.
std::string rutaLegible(const std::string& ruta)
{
    std::error_code error;
    const std::filesystem::path absoluta = std::filesystem::absolute(ruta, error);
    // When absolute() fails, the path is shown as given; lexically_normal only rewrites the text,
    // so "/a/b/../c" becomes "/a/c" without looking at the disk.
    return error ? ruta : absoluta.lexically_normal().string();
}

// Why the picture at ruta was passed over.
std::string motivoNoCargada(const std::string& ruta)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status estado = fs::status(ruta, error);  // through links
    // A missing target also sets error, so this check must come before the generic error check, or
    // it would read as "no se puede abrir".
    if (estado.type() == fs::file_type::not_found) return "no existe";
    if (error == std::errc::too_many_symbolic_link_levels) return "es un enlace simbólico en bucle";
    if (error) return "no se puede abrir";
    if (!fs::is_regular_file(estado)) return "no es un fichero normal";
    // A regular file is there, so the failure is put down to its content.
    return "no es un BMP válido";
}

}  // namespace

std::vector<std::string> lugaresDeImagenes(const std::string& dirEjecutable)
{
    // "" comes first, so the current directory wins over the program's folders.
    std::vector<std::string> lugares{""};
    if (!dirEjecutable.empty()) {
        lugares.push_back(dirEjecutable);
        lugares.push_back(dirEjecutable + "/../share/tablexo");
    }
    return lugares;
}

std::string rutaEn(const std::string& lugar, const std::string& fichero)
{
    return lugar.empty() ? fichero : lugar + "/" + fichero;
}

std::string mensajeImagenNoCargada(const std::string& fichero, const std::vector<std::string>& lugares)
{
    std::string m = "No se ha podido cargar la imagen \"" + nombreMostrable(fichero) + "\". Se ha buscado en:";
    for (const std::string& lugar : lugares) {
        const std::string ruta = rutaEn(lugar, fichero);
        m += "\n  " + nombreMostrable(rutaLegible(ruta)) + " (" + motivoNoCargada(ruta) + ")";
    }
    return m;
}
