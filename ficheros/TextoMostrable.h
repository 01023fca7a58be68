#ifndef FICHEROS_TEXTOMOSTRABLE_H
#define FICHEROS_TEXTOMOSTRABLE_H

// A value from outside (an option, a variable of the environment, a file's
// name) as it can be echoed to the person in a sentence of the program.

#include <cstddef>
#include <string>

// texto as it can be written on a terminal: each control character, and each
// byte that is not part of a UTF-8 character, written as an escape ("\r",
// "\x1b"), and so is each mark that turns the writing right to left or back
// or ends a line ("\u202e"), so that echoing a value cannot move the cursor,
// restyle the text or put the sentence's words in another order.
// Past MAX_CARACTERES_MOSTRADOS characters so written it is cut, between two
// characters or escapes, and MARCA_RECORTADO follows, so that a huge value
// does not fill the person's screen.
std::string textoMostrable(const std::string& texto);
// texto escaped as textoMostrable does, but whole: for a place that shortens
// it to its own room.
std::string textoEscapado(const std::string& texto);
// A file's name (or path) escaped as textoMostrable does, for a sentence in a
// message box: on one line with the words around it, and, past
// MAX_CARACTERES_NOMBRE characters so written, cut in the middle, where
// MARCA_CORTE stands for what is left out, so that both its start (the
// folder) and its end (the name itself) show.
std::string nombreMostrable(const std::string& nombre);

constexpr std::size_t MAX_CARACTERES_MOSTRADOS = 60;
constexpr const char* MARCA_RECORTADO = "… (recortado)";
constexpr std::size_t MAX_CARACTERES_NOMBRE = 80;
constexpr const char* MARCA_CORTE = "…";

#endif
