#ifndef FICHEROS_CAUSAS_H
#define FICHEROS_CAUSAS_H

#include <string>

// The reason of a failed system call (an errno value), as a Spanish phrase
// to stand in a message; never a bare number.
std::string causa(int codigo);

#endif
