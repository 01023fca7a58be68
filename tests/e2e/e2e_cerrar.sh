#!/usr/bin/env bash
# Closing windows: the window manager's close box on a second window closes
# it and the program goes on with the main one; a close asked straight of a
# window (WM_DELETE_WINDOW, no window manager in between) does the same; the
# close box of the main window ends the program with code 0.
# Usage: e2e_cerrar.sh <build dir> <cerrar_ventana program>. Needs DISPLAY,
# with a window manager (scripts/xvfb.sh starts openbox).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

arrancar
otra_ventana "$W" "la segunda ventana"
W2=$NUEVA
cerrar_con_el_gestor "$W2"
esperar "el cierre de la segunda ventana" 10 no_visible "$W2"
atendido "$W" "la ventana principal tras cerrar la segunda"
es_visible "$W" || fallo "la ventana principal se cerró con la segunda"

otra_ventana "$W" "la tercera ventana"
W3=$NUEVA
cerrar_directo "$W3"
esperar "el cierre de la tercera ventana" 10 no_visible "$W3"
atendido "$W" "la ventana principal tras cerrar la tercera"
es_visible "$W" || fallo "la ventana principal se cerró con la tercera"

terminar cerrar_con_el_gestor "$W"
echo "e2e cerrar: bien"
