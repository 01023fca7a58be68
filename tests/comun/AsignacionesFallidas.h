#ifndef TESTS_COMUN_ASIGNACIONESFALLIDAS_H
#define TESTS_COMUN_ASIGNACIONESFALLIDAS_H

// The program's operator new, replaced so that a test can make allocations
// fail with std::bad_alloc: a test program of its own links
// tablexo_asignaciones_fallidas (an object library, so that the replacement
// is part of the program whatever the order it links in) and sets
// fallaAsignacion.

// Asked before every allocation; true makes it fail. Null: none fails.
extern bool (*fallaAsignacion)();

#endif
