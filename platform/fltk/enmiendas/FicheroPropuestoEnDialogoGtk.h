#ifndef PLATFORM_FLTK_ENMIENDAS_FICHEROPROPUESTOENDIALOGOGTK_H
#define PLATFORM_FLTK_ENMIENDAS_FICHEROPROPUESTOENDIALOGOGTK_H

// While one of these lives, the desktop's open dialog that GTK makes selects
// the file ruta (an absolute path) as it opens, where that file exists: Enter
// alone then takes it, as in the program's own chooser. Nothing when ruta is
// empty.

#include <string>

#include "platform/fltk/enmiendas/GanchoDeGtk.h"

class FicheroPropuestoEnDialogoGtk {
public:
    explicit FicheroPropuestoEnDialogoGtk(std::string ruta);
    ~FicheroPropuestoEnDialogoGtk();
    FicheroPropuestoEnDialogoGtk(const FicheroPropuestoEnDialogoGtk&) = delete;
    FicheroPropuestoEnDialogoGtk& operator=(const FicheroPropuestoEnDialogoGtk&) = delete;

private:
    std::string ruta_;
    AlHacerseVentanaGtk gancho_;
};

#endif
