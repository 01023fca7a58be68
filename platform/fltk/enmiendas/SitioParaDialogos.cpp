// Neither toolkit lets a dialog fail when memory runs out: GLib ends the
// process when it cannot start a thread ("Error creating thread", as GTK's
// dialog first looks for its fonts), fontconfig has been seen to crash under
// GTK when an allocation fails, and FLTK 1.3 ends the program when it cannot
// open a font ("Unable to find fonts"). Under a limit on the address space
// (prlimit --as, ulimit -v) that happens at limits a person may set. So the
// room a dialog was seen to take is reserved, without being used, and given
// back before the dialog shows: where the reservation is refused, the dialog
// would be too, and the program shows another or says so instead. Without a
// limit the reservation is always granted and costs nothing.

#include "platform/fltk/enmiendas/SitioParaDialogos.h"

#include <pthread.h>
#include <sys/mman.h>

#include <cstddef>

namespace {

constexpr std::size_t MB = 1024 * 1024;
// What GTK 2's save dialog took on its first showing, its threads' stacks and
// their allocation arenas included: about 450 MB, with room over.
constexpr std::size_t SITIO_GTK_PRIMERO = 512 * MB;
// What each later showing took: next to nothing, with room over for a thread
// and its arena.
constexpr std::size_t SITIO_GTK_LUEGO = 80 * MB;
// What FLTK's chooser took, its fonts at every size included: about 2 MB.
constexpr std::size_t SITIO_SELECTOR_FLTK = 3 * MB;

void* nada(void*) { return nullptr; }

// Whether a thread with the default attributes, as GLib starts its own,
// starts and ends.
bool hayHilo()
{
    pthread_t hilo;
    if (pthread_create(&hilo, nullptr, nada, nullptr) != 0) return false;
    pthread_join(hilo, nullptr);
    return true;
}

// Whether bytes of address space can be had, and then, with them held, a
// thread too when conHilo.
bool haySitio(std::size_t bytes, bool conHilo)
{
    void* reserva = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserva == MAP_FAILED) return false;
    const bool hay = !conHilo || hayHilo();
    munmap(reserva, bytes);
    return hay;
}

}  // namespace

bool haySitioParaDialogoGtk()
{
    static bool concedido = false;
    if (!haySitio(concedido ? SITIO_GTK_LUEGO : SITIO_GTK_PRIMERO, true)) return false;
    concedido = true;
    return true;
}

bool haySitioParaSelectorFltk() { return haySitio(SITIO_SELECTOR_FLTK, false); }
