#ifndef FICHEROS_ENTEROS_H
#define FICHEROS_ENTEROS_H

// Integers as the program's binary files hold them: little-endian, the
// lowest byte first. Only inline functions of the standard library's types,
// so that any library can read and write them without linking another.

#include <cstdint>
#include <vector>

inline std::uint32_t leer16(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

inline std::uint32_t leer32(const std::uint8_t* p)
{
    return leer16(p) | leer16(p + 2) << 16;
}

// Append v at the end of bytes.
inline void escribir16(std::vector<std::uint8_t>& bytes, std::uint32_t v)
{
    bytes.push_back(std::uint8_t(v));
    bytes.push_back(std::uint8_t(v >> 8));
}

inline void escribir32(std::vector<std::uint8_t>& bytes, std::uint32_t v)
{
    escribir16(bytes, v & 0xFFFF);
    escribir16(bytes, v >> 16);
}

#endif
