#ifndef TESTS_COMUN_FICHEROS_H
#define TESTS_COMUN_FICHEROS_H

// Files for tests: a folder of their own and the bytes in a file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

std::vector<std::uint8_t> leerBytes(const std::filesystem::path& p);
void escribirBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& datos);

// A fresh folder for one test's files, removed afterwards.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    std::filesystem::path operator/(const std::string& nombre) const { return ruta / nombre; }
    const std::filesystem::path& camino() const { return ruta; }

private:
    std::filesystem::path ruta;
};

#endif
