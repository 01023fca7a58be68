#ifndef PLATFORM_FLTK_ENMIENDAS_CIERRESENDIALOGOGTK_H
#define PLATFORM_FLTK_ENMIENDAS_CIERRESENDIALOGOGTK_H

// While one of these lives, every close request of the program's windows
// that Xlib reads is kept (CierresAplazados) as it arrives: for the time
// GTK's file dialog is up, whose loop in FLTK drops it.
class CierresEnDialogoGtk {
public:
    CierresEnDialogoGtk();
    ~CierresEnDialogoGtk();
    CierresEnDialogoGtk(const CierresEnDialogoGtk&) = delete;
    CierresEnDialogoGtk& operator=(const CierresEnDialogoGtk&) = delete;
};

#endif
