#ifndef TESTS_FICHEROS_BMP_PRUEBA_H
#define TESTS_FICHEROS_BMP_PRUEBA_H

// BMP files made field by field, for the picture tests.

#include <cstdint>
#include <cstdlib>
#include <vector>

struct BmpPrueba {
    int ancho = 2;
    int alto = 2;  // negative: rows stored from the top
    unsigned bits = 24;
    std::uint32_t compresion = 0;
    std::uint32_t tamanoCabecera = 40;
    std::vector<std::uint32_t> mascaras;  // red, green, blue: after a 40-byte header, else inside it
    std::vector<std::uint32_t> paleta;    // 0xRRGGBB each
    std::uint32_t coloresUsados = 0;
    // ancho x |alto| values, rows from the top: palette indices, or the
    // stored pixel (0xRRGGBB for 24 bits).
    std::vector<std::uint32_t> pixeles;

    std::vector<std::uint8_t> bytes() const
    {
        std::vector<std::uint8_t> b = {'B', 'M'};
        auto poner = [&b](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
        };
        const int filas = std::abs(alto);
        const std::uint32_t bytesFila = (std::uint32_t(ancho) * bits + 31) / 32 * 4;
        const bool mascarasFuera = tamanoCabecera == 40 && !mascaras.empty();
        const std::uint32_t inicio =
            14 + tamanoCabecera + (mascarasFuera ? 12 : 0) + std::uint32_t(paleta.size()) * 4;
        poner(inicio + bytesFila * std::uint32_t(filas), 4);
        poner(0, 4);
        poner(inicio, 4);
        poner(tamanoCabecera, 4);
        poner(std::uint32_t(ancho), 4);
        poner(std::uint32_t(alto), 4);
        poner(1, 2);
        poner(bits, 2);
        poner(compresion, 4);
        poner(bytesFila * std::uint32_t(filas), 4);
        poner(2835, 4);
        poner(2835, 4);
        poner(coloresUsados, 4);
        poner(0, 4);
        for (std::uint32_t m : mascaras) poner(m, 4);
        while (b.size() < 14 + tamanoCabecera + (mascarasFuera ? 12 : 0)) b.push_back(0);
        for (std::uint32_t c : paleta) poner(c, 4);  // blue, green, red, 0
        for (int k = 0; k < filas; ++k) {
            const int y = alto < 0 ? k : filas - 1 - k;
            std::vector<std::uint8_t> fila(bytesFila, 0);
            for (int x = 0; x < ancho; ++x) {
                const std::uint32_t v = pixeles[std::size_t(y * ancho + x)];
                const std::size_t bit = std::size_t(x) * bits;
                if (bits < 8)
                    fila[bit / 8] |= std::uint8_t(v << (8 - bits - bit % 8));
                else
                    for (unsigned i = 0; i < bits / 8; ++i) fila[bit / 8 + i] = std::uint8_t(v >> (8 * i));
            }
            b.insert(b.end(), fila.begin(), fila.end());
        }
        return b;
    }
};

#endif
