#ifndef PLATFORM_TEXTOMOSTRABLE_H
#define PLATFORM_TEXTOMOSTRABLE_H

// A value from outside (an option, a variable of the environment) as it can
// be echoed to the person in a sentence of the program.

#include <string>

// texto as it can be written on a terminal: each control character, and each
// byte that is not part of a UTF-8 character, written as an escape ("\r",
// "\x1b"), so that echoing a value cannot move the cursor or restyle the text.
std::string textoMostrable(const std::string& texto);

#endif
