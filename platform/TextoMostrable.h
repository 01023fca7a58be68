#ifndef PLATFORM_TEXTOMOSTRABLE_H
#define PLATFORM_TEXTOMOSTRABLE_H

// A value from outside (an option, a variable of the environment) as it can
// be echoed to the person in a sentence of the program.

#include <cstddef>
#include <string>

// texto as it can be written on a terminal: each control character, and each
// byte that is not part of a UTF-8 character, written as an escape ("\r",
// "\x1b"), so that echoing a value cannot move the cursor or restyle the text.
// Past MAX_CARACTERES_MOSTRADOS characters so written it is cut, between two
// characters or escapes, and MARCA_RECORTADO follows, so that a huge value
// does not fill the person's screen.
std::string textoMostrable(const std::string& texto);

// texto with its escapes as textoMostrable writes them, but whole: for a
// place that shortens it as it must itself.
std::string textoEscapado(const std::string& texto);

constexpr std::size_t MAX_CARACTERES_MOSTRADOS = 60;
constexpr const char* MARCA_RECORTADO = "… (recortado)";

#endif
