// A value from outside, echoed to the person.

#include <gtest/gtest.h>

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
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},  // the one-character CSI
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc0\xaf", "\\xc0\\xaf"},         // an overlong "/"
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},         // cut short
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
    };
    for (const auto& c : casos) EXPECT_EQ(textoMostrable(c.texto), c.mostrado) << c.mostrado;
}

}  // namespace
