#!/usr/bin/env bash
# The main window closed during the replay of a match given on the command
# line, one whose last move ends it and one that goes on: the close is carried
# out once the replay ends, the rest of the replay goes on without its
# pauses, no message shows (neither the end's nor "¡Su turno!"), and the
# program ends with code 0.
# Usage: e2e_cerrar_en_replica.sh <build dir> <cerrar_ventana program>. Needs
# DISPLAY, with a window manager (scripts/xvfb.sh starts openbox).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

# Connect 4: the person's four in column 0, the seventh move.
partida_guardada gana.jt2 1 1 0 0 1 0 0 0 1 0 0 0 1 0 0 0
# Connect 4, twelve moves and no line.
partida_guardada sigue.jt2 1 1 0 0 7 0 1 0 6 0 0 0 7 0 1 0 6 0 0 0 7 0 1 0 6 0


for fichero in gana.jt2 sigue.jt2; do
  contexto=$fichero
  arrancar "$fichero"
  # Two moves in: most of the replay, a second a move, is still to come.
  esperar "las dos primeras jugadas" 10 tiene_fichas "$W" 1 1
  cerrar_con_el_gestor "$W"
  final_sin_mensaje 4 "tras cerrar su ventana"
  [ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"
done
echo "e2e cerrar en réplica: bien"
