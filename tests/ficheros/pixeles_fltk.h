#ifndef TESTS_FICHEROS_PIXELES_FLTK_H
#define TESTS_FICHEROS_PIXELES_FLTK_H

// What FLTK's own BMP reader makes of a file, to hold the program's reader against.

#include <gtest/gtest.h>

#include <FL/Fl_BMP_Image.H>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The pixels FLTK's own reader makes of the file at ruta, three bytes each.
inline std::vector<std::uint8_t> pixelesFltk(const std::string& ruta)
{
    Fl_BMP_Image bmp(ruta.c_str());
    EXPECT_EQ(bmp.fail(), 0) << ruta;
    EXPECT_EQ(bmp.d(), 3) << ruta;
    const auto* p = reinterpret_cast<const unsigned char*>(bmp.data()[0]);
    return {p, p + std::size_t(bmp.w()) * std::size_t(bmp.h()) * 3};
}

#endif
