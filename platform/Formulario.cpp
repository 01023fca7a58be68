// What every implementation of the window shares: raising its creation and
// destruction events, which the derived window calls for once it is whole.

#include "platform/Formulario.h"

void Formulario::crear()
{
    if (alCrear) alCrear();
}

void Formulario::destruir()
{
    if (destruido) return;
    destruido = true;
    if (alDestruir) alDestruir();
}
