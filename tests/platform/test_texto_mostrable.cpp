// A value from outside, echoed to the person.

#include <gtest/gtest.h>

#include <string>

#include "platform/TextoMostrable.h"

namespace {

// What reaches the terminal of a value: printable characters as they are,
// UTF-8 included; every other byte as an escape.
TEST(TextoMostrable, ValuesAreShownWithoutControlCharacters)
{
    const struct {
        const char* texto;
        const char* mostrado;
    } casos[] = {
        {"2", "2"},
        {"dós €𝄞", "dós €𝄞"},
        {"\x1b[31m", "\\x1b[31m"},
        {"--x\x1b]0;pwned\a\x1b[2J", "--x\\x1b]0;pwned\\x07\\x1b[2J"},  // a new title, a cleared screen
        {"a\tb\nc\rd\x7f", "a\\tb\\nc\\rd\\x7f"},
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},  // the one-character CSI
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc0\xaf", "\\xc0\\xaf"},         // an overlong "/"
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},         // cut short
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
    };
    for (const auto& c : casos) EXPECT_EQ(textoMostrable(c.texto), c.mostrado) << c.mostrado;
}

std::string repetido(const std::string& s, std::size_t veces)
{
    std::string r;
    for (std::size_t i = 0; i < veces; ++i) r += s;
    return r;
}

// A long value is cut where a character or an escape ends, never inside
// one, and says so; one that fits is shown whole, without the mark.
TEST(TextoMostrable, ALongValueIsCutBetweenCharactersAndSaysSo)
{
    const std::size_t n = MAX_CARACTERES_MOSTRADOS;
    const std::string a(n - 1, 'a');
    const std::string recortado = "… (recortado)";
    const struct {
        std::string texto;
        std::string mostrado;
    } casos[] = {
        {a + "b", a + "b"},
        {a + "€", a + "€"},
        {a + "bc", a + "b" + recortado},
        {a + "€€", a + "€" + recortado},
        {a + "𝄞x", a + "𝄞" + recortado},
        {a.substr(1) + "\x1b", a.substr(1) + recortado},  // "\x1b" would pass the length
        {a.substr(3) + "\x1b" + "c", a.substr(3) + "\\x1b" + recortado},
        {a + "\xe2\x82\xac\xff", a + "€" + recortado},
        {std::string(100000, '9'), std::string(n, '9') + recortado},
        {std::string(100000, '\x1b'), repetido("\\x1b", n / 4) + recortado},
    };
    for (const auto& c : casos) EXPECT_EQ(textoMostrable(c.texto), c.mostrado) << c.texto.substr(0, 80);
}

// Escaped whole, for a line that shortens it itself.
TEST(TextoMostrable, AValueEscapedWholeIsNeverCut)
{
    const std::string largo = std::string(2 * MAX_CARACTERES_MOSTRADOS, 'a') + "\x1b/fin";
    EXPECT_EQ(textoEscapado(largo), std::string(2 * MAX_CARACTERES_MOSTRADOS, 'a') + "\\x1b/fin");
}

}  // namespace
