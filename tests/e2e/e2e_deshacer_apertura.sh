#!/usr/bin/env bash
# Deshacer right after the computer's opening shows the empty board, with the
# computer to move: a click there is not taken. A second Deshacer brings the
# opening back.
# Usage: e2e_deshacer_apertura.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

arrancar
conecta4_ordenador_abre "$W"
abierto=$(tablero "$W")
teclas "$W" alt+p d
esperar "el tablero vacío" 10 tiene_fichas "$W" 0 0
soltar "$W" 0
atendido "$W" "otra ventana tras el clic"
tiene_fichas "$W" 0 0 || fallo "se jugó un clic con el ordenador por mover:
$(tablero "$W")"
no_hay_mensaje || fallo "un mensaje tras el clic"
teclas "$W" alt+p d
esperar "la apertura de vuelta" 10 mismo_tablero "$W" "$abierto"
terminar
echo "e2e deshacer apertura: bien"
