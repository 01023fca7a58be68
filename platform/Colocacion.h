#ifndef PLATFORM_COLOCACION_H
#define PLATFORM_COLOCACION_H

// Where the program puts what it shows on a desktop of one monitor or of
// several side by side: the one rule for its windows, boxes, dialogs and
// menus. A window belongs to one monitor, and lies within that monitor's
// room for windows; monitors of different sizes leave parts of the desktop
// that no monitor shows, and nothing is put there. Nothing here asks the X
// server: the window layer hands over the monitors and the room it read.

#include <vector>

#include "platform/AnunciosDelGestor.h"

// The monitor a window belongs to, by its place with the window manager's
// frame: the index of the monitor that holds its centre, else of the one
// nearest to that centre; -1 when there is no monitor.
int monitorDe(const Rectangulo& conMarco, const std::vector<Rectangulo>& monitores);

// Where a window with its frame at conMarco goes to lie within area, its
// monitor's room: where it is when it fits, else moved the least that makes
// it fit; one larger than the room keeps its left and top on it. Unchanged
// where area is unknown (empty).
Rectangulo encajado(const Rectangulo& conMarco, const Rectangulo& area);

// A box of size medida centred on sobre (a window with its frame), then
// fitted within area as encajado fits a window.
Rectangulo centradoSobre(Medida medida, const Rectangulo& sobre, const Rectangulo& area);

#endif
