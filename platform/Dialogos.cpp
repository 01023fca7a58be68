// What every implementation of the file dialogs shares: where a dialog
// opens, the name it proposes, and how the name chosen is taken.

#include "platform/Dialogos.h"

#include "ficheros/Rutas.h"

namespace {

// The folder of the last file chosen, where the next dialog opens.
std::string& ultimaCarpeta()
{
    static std::string carpeta = carpetaActual();
    return carpeta;
}

// How many names all the dialogs have taken: the number of the last choice.
unsigned long& elecciones()
{
    static unsigned long n = 0;
    return n;
}

}  // namespace

std::string DialogoFichero::carpetaInicial() { return carpetaExistente(ultimaCarpeta()); }

std::string DialogoFichero::nombrePropuesto() const { return nombreSinCarpeta(nombreFichero); }

void DialogoFichero::tomarElegido(const std::string& elegido)
{
    // A name saved to always gets the default extension when it has none, so
    // that a match never lands on a file of another kind that shares its name.
    nombreFichero = modo == Modo::GUARDAR ? conExtension(elegido, extensionPorDefecto)
                                          : nombreParaAbrir(elegido, extensionPorDefecto);
    carpetaAntes = ultimaCarpeta();
    ultimaCarpeta() = carpetaDe(nombreFichero);
    eleccion = ++elecciones();
}

void DialogoFichero::noSirvio(const std::string& ruta)
{
    if (eleccion == 0 || eleccion != elecciones() || ruta != nombreFichero) return;
    ultimaCarpeta() = carpetaAntes;
    eleccion = 0;
}
