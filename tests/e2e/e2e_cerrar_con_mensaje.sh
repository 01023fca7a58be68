#!/usr/bin/env bash
# The main window asked to close while a message box of the program is up
# (FLTK itself drops such a request): the box stays until it is accepted, and
# then the window closes and the program ends with code 0.
# Usage: e2e_cerrar_con_mensaje.sh <build dir> <cerrar_ventana program>.
# Needs DISPLAY, with a window manager.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

# Connect 4, one exchange: the replay ends with "¡Su turno!".
partida_guardada corta.jt2 1 1 3 0 5 0
arrancar corta.jt2
esperar "¡Su turno!" 15 hay_mensaje
M=$(mensaje | head -n1)
cerrar_directo "$W"
# (No input reaches the program past its modal box, so only time can tell
# that the close did not end it while the box was up.)
sleep 1
vivo || fallo "el programa terminó con el mensaje aún a la vista"
es_visible "$M" || fallo "el mensaje se fue sin que nadie lo aceptara"
terminar aceptar "$M"
echo "e2e cerrar con mensaje: bien"
