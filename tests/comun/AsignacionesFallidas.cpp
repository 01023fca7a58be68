#include "tests/comun/AsignacionesFallidas.h"

#include <cstdlib>
#include <new>

bool (*fallaAsignacion)() = nullptr;

void* operator new(std::size_t n)
{
    if (fallaAsignacion && fallaAsignacion()) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
// Out of line: the compiler, seeing free inlined where new was called, would take it for a mismatch.
[[gnu::noinline]] static void soltar(void* p) noexcept { std::free(p); }
void operator delete(void* p) noexcept { soltar(p); }
void operator delete[](void* p) noexcept { soltar(p); }
void operator delete(void* p, std::size_t) noexcept { soltar(p); }
void operator delete[](void* p, std::size_t) noexcept { soltar(p); }
