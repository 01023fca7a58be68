// A value from outside, echoed to the person.

#include <gtest/gtest.h>

#include <string>

#include "ficheros/TextoMostrable.h"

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
        // Marks that turn the writing right to left or back, or end a line.
        {"a\u202eb\u202cc", "a\\u202eb\\u202cc"},
        {"\u200f\u200e\u061c\u2066\u2069", "\\u200f\\u200e\\u061c\\u2066\\u2069"},
        {"1\u20282\u20293", "1\\u20282\\u20293"},
        {"\u05e9\u05dc\u05d5\u05dd \u202d", "\u05e9\u05dc\u05d5\u05dd \\u202d"},  // Hebrew letters stay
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

// A file's name in a box: escaped alike, and a long one cut in the middle,
// between characters or escapes, so that its start and its end show.
TEST(NombreMostrable, IsEscapedAndALongOneIsCutInTheMiddle)
{
    const std::size_t n = MAX_CARACTERES_NOMBRE;
    const std::size_t mitad = (n - 1) / 2;
    const std::string a(mitad, 'a'), z(mitad, 'z');
    const struct {
        std::string nombre;
        std::string mostrado;
    } casos[] = {
        {"/tmp/p.jt2", "/tmp/p.jt2"},
        {"/tmp/a\nb.jt2", "/tmp/a\\nb.jt2"},
        {std::string(n, 'x'), std::string(n, 'x')},
        {a + "123" + z, a + "…" + z},
        {a + std::string(1000, '-') + z, a + "…" + z},
        {a.substr(1) + "€€€€" + z.substr(1) + "€", a.substr(1) + "€…" + z.substr(1) + "€"},
        // An escape is kept whole or left out whole.
        {a.substr(2) + "\x1b" + std::string(9, '-') + "\x1b" + z.substr(4), a.substr(2) + "…\\x1b" + z.substr(4)},
        {a.substr(6) + "\u202e" + std::string(9, '-') + z, a.substr(6) + "\\u202e" + "…" + z},
    };
    for (const auto& c : casos) EXPECT_EQ(nombreMostrable(c.nombre), c.mostrado) << c.nombre.substr(0, 80);
}

TEST(TextoEscapado, IsEscapedAlikeButNeverCut)
{
    const std::string largo = std::string(200, 'a') + "\x1b[2J" + std::string(200, 'b');
    const std::string escapado = std::string(200, 'a') + "\\x1b[2J" + std::string(200, 'b');
    EXPECT_EQ(textoEscapado(largo), escapado);
    EXPECT_EQ(textoMostrable(largo).substr(0, 60), escapado.substr(0, 60));
}

}  // namespace
