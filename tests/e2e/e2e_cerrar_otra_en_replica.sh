#!/usr/bin/env bash
# A second window closed while it replays a match loaded with Cargar: it
# goes as soon as the replay ends, with no "¡Su turno!", and the program goes
# on with its main window.
# Usage: e2e_cerrar_otra_en_replica.sh <build dir> <cerrar_ventana program>.
# Needs DISPLAY, with a window manager.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"
export TABLEXO_DIALOGO_FLTK=1   # the program's own chooser, the quicker to type into

# Connect 4, twelve moves and no line.
partida_guardada larga.jt2 1 1 0 0 7 0 1 0 6 0 0 0 7 0 1 0 6 0 0 0 7 0 1 0 6 0

arrancar
otra_ventana "$W" "la segunda ventana"
W2=$NUEVA
cargar_en "$W2" "larga.jt2"
esperar "las dos primeras jugadas" 10 tiene_fichas "$W2" 1 1
cerrar_directo "$W2"
fin=$((SECONDS + 4))
while es_visible "$W2"; do
  no_hay_mensaje || fallo "un mensaje de la ventana cerrada"
  [ "$SECONDS" -lt "$fin" ] || fallo "la segunda ventana no se cerró en 4 s"
  sleep 0.1
done
# Everything sent before has been handled: no message came after the close.
atendido "$W" "la ventana principal tras cerrar la segunda"
no_hay_mensaje || fallo "un mensaje de la ventana cerrada"
es_visible "$W" || fallo "la ventana principal se cerró con la segunda"
terminar
echo "e2e cerrar otra en réplica: bien"
