// FLTK 1.3.8 hands GTK's open dialog the folder only, never a file in it:
// the dialog opens with its first file under the cursor, and Enter takes that
// one, not the match loaded last, which the program proposes. Here the file is
// selected as GTK makes the dialog's window, before it is shown; GTK selects
// it once it has read the folder. GTK is reached by name, as FLTK loads it.

#include "platform/fltk/enmiendas/FicheroPropuestoEnDialogoGtk.h"

#include <utility>

FicheroPropuestoEnDialogoGtk::FicheroPropuestoEnDialogoGtk(std::string ruta)
    : ruta_(std::move(ruta)), gancho_([this](void* widget) {
          // As the file dialog gets its X window: the file proposed selected.
          static const auto elegir = funcionDeGtk<int (*)(void*, const char*)>("gtk_file_chooser_set_filename");
          if (!ruta_.empty() && elegir && esDeTipoGtk(widget, "gtk_file_chooser_get_type"))
              elegir(widget, ruta_.c_str());
      })
{
}

FicheroPropuestoEnDialogoGtk::~FicheroPropuestoEnDialogoGtk() = default;
