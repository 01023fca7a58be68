#!/usr/bin/env bash
# Deshacer right after the computer's opening shows the empty board, with the
# computer to move: a second Deshacer brings the opening back; a click there
# instead is not played as the person's, but asks the computer to open again,
# so that the match goes on.
# Usage: e2e_deshacer_apertura.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

arrancar
conecta4_ordenador_abre "$W"
abierto=$(tablero "$W")
teclas "$W" alt+p d
esperar "el tablero vacío" 10 tiene_fichas "$W" 0 0
teclas "$W" alt+p d
esperar "la apertura de vuelta" 10 mismo_tablero "$W" "$abierto"
teclas "$W" alt+p d
esperar "el tablero vacío otra vez" 10 tiene_fichas "$W" 0 0
soltar "$W" 0
esperar "la apertura del ordenador tras el clic" 15 tiene_fichas "$W" 0 1
no_hay_mensaje || fallo "un mensaje tras el clic"
terminar
echo "e2e deshacer apertura: bien"
