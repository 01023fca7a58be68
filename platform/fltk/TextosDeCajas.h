#ifndef PLATFORM_FLTK_TEXTOSDECAJAS_H
#define PLATFORM_FLTK_TEXTOSDECAJAS_H

// The texts the program's boxes and file dialogs share, whichever shows them:
// the message box, FLTK's chooser and its box for a new folder, the
// desktop's dialog.

constexpr const char* TEXTO_ACEPTAR = "Aceptar";
constexpr const char* TEXTO_CANCELAR = "Cancelar";
constexpr const char* TITULO_GUARDAR_COMO = "Guardar como";
constexpr const char* TITULO_ABRIR = "Abrir";
constexpr const char* TEXTO_FICHEROS_OCULTOS = "Mostrar ficheros ocultos";

#endif
