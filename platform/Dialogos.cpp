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

}  // namespace

std::string DialogoFichero::carpetaInicial() { return carpetaExistente(ultimaCarpeta()); }

std::string DialogoFichero::nombrePropuesto() const { return nombreSinCarpeta(nombreFichero); }

void DialogoFichero::tomarElegido(const std::string& elegido)
{
    // A name saved to always gets the default extension when it has none, so
    // that a match never lands on a file of another kind that shares its name.
    nombreFichero = modo == Modo::GUARDAR ? conExtension(elegido, extensionPorDefecto)
                                          : nombreParaAbrir(elegido, extensionPorDefecto);
    ultimaCarpeta() = carpetaDe(nombreFichero);
}
