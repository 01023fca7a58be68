#ifndef PLATFORM_FLTK_ENMIENDAS_DIALOGOGTKSOBRESUVENTANA_H
#define PLATFORM_FLTK_ENMIENDAS_DIALOGOGTKSOBRESUVENTANA_H

// While one of these lives, the desktop's file dialog that GTK makes stands
// for dueno (WM_TRANSIENT_FOR) from before it is first shown, so that the
// window manager opens it over dueno, as the program's own boxes are.
#include "platform/fltk/enmiendas/GanchoDeGtk.h"

class Fl_Window;

class DialogoGtkSobreSuVentana {
public:
    explicit DialogoGtkSobreSuVentana(Fl_Window* dueno);
    ~DialogoGtkSobreSuVentana();
    DialogoGtkSobreSuVentana(const DialogoGtkSobreSuVentana&) = delete;
    DialogoGtkSobreSuVentana& operator=(const DialogoGtkSobreSuVentana&) = delete;

private:
    unsigned long ventana_ = 0;  // dueno's X window
    AlHacerseVentanaGtk gancho_;
};

#endif
