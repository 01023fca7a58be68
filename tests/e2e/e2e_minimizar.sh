#!/usr/bin/env bash
# Minimised and restored, or sent away by a desktop switch and brought back,
# a window lives on with its board, and so does the program: the main window
# (a desktop switch too) and a second one opened from it.
# Usage: e2e_minimizar.sh <build dir> <cerrar_ventana program>. Needs
# DISPLAY, with a window manager (scripts/xvfb.sh starts openbox).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

# partida_jugada <window>: a Connect 4 match with one exchange; sets jugado to its board.
partida_jugada() {
  conecta4_aleatorio "$1"
  esperar "el tablero vacío" 10 tiene_fichas "$1" 0 0
  soltar "$1" 3
  esperar "la respuesta del ordenador" 15 tiene_fichas "$1" 1 1
  jugado=$(tablero "$1")
}

arrancar
partida_jugada "$W"
# (A wait fails at once, saying so, should the program end meanwhile.)
minimizar "$W"
restaurar "$W"
esperar "el tablero tras restaurar" 10 mismo_tablero "$W" "$jugado"
vivo || fallo "el programa terminó al minimizar la ventana principal"

escritorio 1
esperar "la ventana fuera del escritorio" 10 no_visible "$W"
escritorio 0
esperar "la ventana de vuelta" 10 es_visible "$W"
esperar "el tablero tras cambiar de escritorio" 10 mismo_tablero "$W" "$jugado"
vivo || fallo "el programa terminó al cambiar de escritorio"

otra_ventana "$W" "la segunda ventana"
W2=$NUEVA
partida_jugada "$W2"
minimizar "$W2"
restaurar "$W2"
esperar "el tablero de la segunda ventana tras restaurarla" 10 mismo_tablero "$W2" "$jugado"
vivo || fallo "el programa terminó al minimizar la segunda ventana"
terminar
echo "e2e minimizar: bien"
