#!/usr/bin/env bash
# The main window closed right after the person's move, while the computer
# chooses and pauses before showing its reply: the program ends with code 0
# once that is over, showing nothing more.
# Usage: e2e_cerrar_en_pausa.sh <build dir> <cerrar_ventana program>. Needs
# DISPLAY, with a window manager.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

arrancar
conecta4_aleatorio "$W"
esperar "el tablero" 10 tiene_fichas "$W" 0 0
soltar "$W" 0
esperar "la ficha de la persona" 5 tiene_fichas "$W" 1 0
cerrar_con_el_gestor "$W"
fin=$((SECONDS + 4))
while vivo; do
  no_hay_mensaje || fallo "un mensaje de la ventana cerrada"
  [ "$SECONDS" -lt "$fin" ] || fallo "el programa no terminó en 4 s tras cerrar su ventana"
  sleep 0.1
done
terminado
[ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"
echo "e2e cerrar en pausa: bien"
