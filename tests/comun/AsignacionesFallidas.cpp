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
// The forms that return null, which some libraries use (GoogleTest among them):
// replaced too, so that every block is freed by the delete that matches its new.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& sin) noexcept { return ::operator new(n, sin); }
// Out of line: the compiler, seeing free inlined where new was called, would take it for a mismatch.
[[gnu::noinline]] static void soltar(void* p) noexcept { std::free(p); }
void operator delete(void* p) noexcept { soltar(p); }
void operator delete[](void* p) noexcept { soltar(p); }
void operator delete(void* p, std::size_t) noexcept { soltar(p); }
void operator delete[](void* p, std::size_t) noexcept { soltar(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { soltar(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { soltar(p); }
