// The calls are defined with the C library's own signatures; the checked
// variant of open that _FORTIFY_SOURCE declares would clash with them.
#undef _FORTIFY_SOURCE

#include "tests/ficheros/LlamadasVigiladas.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// True only when the variable holds exactly "1", read once as the program loads; afterwards only
// negarFicherosSinNombre changes it.
bool negados = [] {
    const char* valor = std::getenv("TABLEXO_SIN_FICHEROS_SIN_NOMBRE");
    return valor && std::strcmp(valor, "1") == 0;
}();

bool sinPisarNegado = false;
bool enlacesNegados = false;

// The one pending hook: the name it waits for and what to run; an empty function means none is
// pending.
struct AntesDeColocar {
    std::string nombre;
    std::function<void()> antes;
};

// A function-local static is built on first use, so a watched call made before this file's globals
// are set up still finds it.
AntesDeColocar& antesDeColocar()
{
    static AntesDeColocar a;
    return a;
}

// The function is swapped out before it runs, so it runs at most once, and it may itself call
// alColocar to set the next hook, or act on the same name, without running again.
void colocando(const char* nombre)
{
    if (!antesDeColocar().antes || antesDeColocar().nombre != nombre) return;
    std::function<void()> f;
    f.swap(antesDeColocar().antes);
    f();
}

// Whether a call that links is to be refused, as FAT refuses it.
bool enlaceNegado()
{
    // The caller returns -1 straight away, so a refused link never reaches colocando.
    if (!enlacesNegados) return false;
    errno = EPERM;
    return true;
}

std::vector<EscrituraVista>& vistas()
{
    static std::vector<EscrituraVista> v;
    return v;
}

// The C library's definition of nombre, the one these stand before.
template <typename F>
F original(const char* nombre)
{
    // RTLD_NEXT finds the next definition after this one in search order; with none there is
    // nothing to fall back on, so the program stops.
    void* f = dlsym(RTLD_NEXT, nombre);
    if (!f) std::abort();
    return reinterpret_cast<F>(f);
}

// Runs before the real call and puts errno back, so the watched call leaves errno as the real one
// alone would; fstat and readlink may change it. readlink writes no terminating zero, hence the
// resize to its count, or to empty on failure.
void anotar(int fd)
{
    const int codigo = errno;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string ruta(4096, '\0');
        const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), ruta.data(), ruta.size());
        ruta.resize(n > 0 ? std::size_t(n) : 0);
        vistas().push_back({ruta, unsigned(info.st_mode & 07777)});
    }
    errno = codigo;
}

// The mode argument, present when the flags create a file.
mode_t modoDe(int flags, va_list argumentos)
{
    // O_TMPFILE carries more than one bit, so all of them must be set; the mode is read only when
    // the flags say it was passed, since reading an absent variadic argument is undefined.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(argumentos, unsigned)) : 0;
}

using Abrir = int (*)(const char*, int, ...);

// The refusal comes first, so a refused open does not use up the hook; the hook runs before the
// real open, so a file it makes there turns the real O_EXCL open into EEXIST.
int abrir(Abrir abrirOriginal, const char* ruta, int flags, mode_t modo)
{
    if (negados && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if ((flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) colocando(ruta);
    return abrirOriginal(ruta, flags, modo);
}

}  // namespace

void negarFicherosSinNombre(bool negar) { negados = negar; }
bool ficherosSinNombreNegados() { return negados; }
void negarRenombrarSinPisar(bool negar) { sinPisarNegado = negar; }
void negarEnlaces(bool negar) { enlacesNegados = negar; }
// Replaces any pending hook; alColocar("", nullptr) clears it.
void alColocar(const std::string& nombre, std::function<void()> antes)
{
    antesDeColocar() = {nombre, std::move(antes)};
}

// The swap hands back the list and leaves it empty for the next round.
std::vector<EscrituraVista> escriturasVistas()
{
    std::vector<EscrituraVista> r;
    r.swap(vistas());
    return r;
}

extern "C" {

// The C library's open is looked up on the first call only; the mode is passed on even when open
// will not use it.
int open(const char* ruta, int flags, ...)
{
    va_list argumentos;
    va_start(argumentos, flags);
    const mode_t modo = modoDe(flags, argumentos);
    va_end(argumentos);
    static const Abrir abrirOriginal = original<Abrir>("open");
    return abrir(abrirOriginal, ruta, flags, modo);
}

// A separate symbol, since code built for large files calls open64 rather than open.
int open64(const char* ruta, int flags, ...)
{
    va_list argumentos;
    va_start(argumentos, flags);
    const mode_t modo = modoDe(flags, argumentos);
    va_end(argumentos);
    static const Abrir abrirOriginal = original<Abrir>("open64");
    return abrir(abrirOriginal, ruta, flags, modo);
}

// Noted before the write, so the mode is the one the file had while its bytes went in.
ssize_t pwrite(int fd, const void* datos, size_t tamano, off_t desde)
{
    anotar(fd);
    static const auto escribir = original<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return escribir(fd, datos, tamano, desde);
}

ssize_t pwrite64(int fd, const void* datos, size_t tamano, off64_t desde)
{
    anotar(fd);
    static const auto escribir = original<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return escribir(fd, datos, tamano, desde);
}

// A folder's fsync is not noted, since anotar keeps regular files only.
int fsync(int fd)
{
    anotar(fd);
    static const auto sincronizar = original<int (*)(int)>("fsync");
    return sincronizar(fd);
}

int rename(const char* de, const char* a)
{
    colocando(a);
    static const auto renombrar = original<int (*)(const char*, const char*)>("rename");
    return renombrar(de, a);
}

// Only calls with RENAME_NOREPLACE are refused, before the hook; other flags reach the C library
// unchanged.
int renameat2(int carpetaDe, const char* de, int carpetaA, const char* a, unsigned flags)
{
    if (sinPisarNegado && (flags & RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    colocando(a);
    static const auto renombrar = original<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return renombrar(carpetaDe, de, carpetaA, a, flags);
}

int link(const char* de, const char* a)
{
    if (enlaceNegado()) return -1;
    colocando(a);
    static const auto enlazar = original<int (*)(const char*, const char*)>("link");
    return enlazar(de, a);
}

// The same refusal and hook as link, for the call that takes folder descriptors.
int linkat(int carpetaDe, const char* de, int carpetaA, const char* a, int flags)
{
    if (enlaceNegado()) return -1;
    colocando(a);
    static const auto enlazar = original<int (*)(int, const char*, int, const char*, int)>("linkat");
    return enlazar(carpetaDe, de, carpetaA, a, flags);
}

}  // extern "C"
