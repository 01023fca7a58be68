#!/usr/bin/env bash
# The keyboard in the main window: Escape does not close it, and a letter in
# an open submenu picks its item even where a title of the bar has the same
# access key ("J&ugador" and "&Usuario" under Partida → Iniciar).
# Usage: e2e_menus_teclas.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

arrancar
teclas "$W" Escape
atendido "$W" "otra ventana tras Escape (¿cerró Escape la ventana?)"
es_visible "$W" || fallo "Escape cerró la ventana"

conecta4_aleatorio "$W"
esperar "Conecta 4 con la persona primero" 10 titulo_es "$W" "Tablexo - Conecta 4"
esperar "el tablero vacío" 10 tiene_fichas "$W" 0 0
teclas "$W" alt+j t
teclas "$W" alt+p i u
esperar "Tres en Raya con la persona primero" 10 titulo_es "$W" "Tablexo - Tres en Raya"
terminar
echo "e2e teclado: bien"
