#ifndef TESTS_SUPPORT_CONTENIDO_H
#define TESTS_SUPPORT_CONTENIDO_H

// What the list tests share.

#include <vector>

// The elements of a list or an ordered list, read by position (which moves
// its current position to the last element).
template <class L>
std::vector<int> contenido(const L& l)
{
    std::vector<int> v;
    for (unsigned i = 0; i < l.longitud(); ++i) v.push_back(l[i]);
    return v;
}

#endif
