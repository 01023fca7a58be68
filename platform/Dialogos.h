#ifndef PLATFORM_DIALOGOS_H
#define PLATFORM_DIALOGOS_H

// The modal boxes of the program: messages and file choosers.

#include <string>

// Shows texto in a modal box with an "Aceptar" button and waits for it. A
// window that is closing says nothing more: the box is not shown while its
// close (or the main window's) waits to be carried out.
void mostrarMensaje(const std::string& texto);
// The same box for the news that something the person asked for has failed
// (a match not saved, a file not read): shown even while the window is
// closing, before it closes, since nothing else would tell it.
void mostrarFallo(const std::string& texto);

// A modal chooser of one file name.
class DialogoFichero {
public:
    enum class Modo { ABRIR, GUARDAR };

    explicit DialogoFichero(Modo m) : modo(m) {}
    virtual ~DialogoFichero() = default;
    DialogoFichero(const DialogoFichero&) = delete;
    DialogoFichero& operator=(const DialogoFichero&) = delete;

    // "Description|pattern" pairs, separated by "|" (for instance
    // "Ficheros de juego (*.jt2)|*.JT2"); patterns match either case.
    std::string filtro;
    // Added, after a dot, to a chosen name that has no extension ("jt2"):
    // always when saving; when opening, only where nothing exists under the
    // name as chosen.
    std::string extensionPorDefecto;
    // The name chosen in the last run that was not cancelled; the next run
    // proposes its last part (without its folder) as the name.
    std::string nombreFichero;

    // Runs the dialog; true with nombreFichero set when a file was chosen,
    // false when the person cancelled it.
    bool ejecutar();
    // The file ruta, this dialog's last choice, could not be saved or loaded:
    // its folder does not become the folder of the last file chosen, and the
    // next dialog opens where it would have before that choice. Nothing when
    // ruta is not this dialog's last choice or another dialog has chosen since.
    void noSirvio(const std::string& ruta);

private:
    // What every implementation's ejecutar shares (platform/Dialogos.cpp).
    // The folder the dialog opens in: that of the last file chosen in any of
    // the program's dialogs (at first the working folder), or the nearest
    // existing folder above it.
    static std::string carpetaInicial();
    // The name the dialog proposes: nombreFichero without its folder.
    std::string nombrePropuesto() const;
    // Takes elegido, the name the person chose, as nombreFichero, with the
    // default extension as extensionPorDefecto says; the next dialog opens in
    // its folder.
    void tomarElegido(const std::string& elegido);

    Modo modo;
    // The number of this dialog's last choice among all the dialogs' choices
    // (0: none, or forgotten), and the folder of the last file chosen before it.
    unsigned long eleccion = 0;
    std::string carpetaAntes;
};

class DialogoAbrir : public DialogoFichero {
public:
    DialogoAbrir() : DialogoFichero(Modo::ABRIR) {}
};

class DialogoGuardar : public DialogoFichero {
public:
    DialogoGuardar() : DialogoFichero(Modo::GUARDAR) {}
};

#endif
