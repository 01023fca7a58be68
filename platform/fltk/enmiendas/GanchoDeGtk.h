#ifndef PLATFORM_FLTK_ENMIENDAS_GANCHODEGTK_H
#define PLATFORM_FLTK_ENMIENDAS_GANCHODEGTK_H

// What the mends of GTK's file dialog share: GTK reached by name, as FLTK
// loads it at run time, and a hook on the moment each GTK widget gets its X
// window ("realize"), before a window is shown, when what the window manager
// reads can still be set.

#include <dlfcn.h>

#include <functional>

// The function of GLib, GTK or GDK of that name; null when it is not loaded.
template <class F>
F funcionDeGtk(const char* nombre)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nombre));
}

// Whether widget is of the GTK type that the function named tipo gives
// ("gtk_window_get_type"); false when GTK is not loaded.
bool esDeTipoGtk(void* widget, const char* tipo);

// While it lives, hacer runs with every GTK widget that gets its X window.
// Nothing happens where GTK is not loaded.
class AlHacerseVentanaGtk {
public:
    explicit AlHacerseVentanaGtk(std::function<void(void* widget)> hacer);
    ~AlHacerseVentanaGtk();
    AlHacerseVentanaGtk(const AlHacerseVentanaGtk&) = delete;
    AlHacerseVentanaGtk& operator=(const AlHacerseVentanaGtk&) = delete;

private:
    std::function<void(void*)> hacer_;
    unsigned senal_ = 0;
    unsigned long gancho_ = 0;
};

#endif
