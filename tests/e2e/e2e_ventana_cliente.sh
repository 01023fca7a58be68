#!/usr/bin/env bash
# Where the windows go under the display's window manager: the main window's
# client area (the menu bar's corner) at 238,145, the frame and title bar
# around it, titled "Tablexo"; a window opened from it (Otra Ventana) stands
# 30 pixels right and down of it.
# Usage: e2e_ventana_cliente.sh <build dir> <cerrar_ventana program>. Needs
# DISPLAY, with a window manager (scripts/xvfb.sh starts openbox).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

arrancar
esperar "la ventana principal en su sitio" 10 geometria_es "$W" "238 145 363 356"
titulo_es "$W" "Tablexo" || fallo "título inicial: $(xdotool getwindowname "$W")"
otra_ventana "$W" "la segunda ventana"
esperar "la segunda ventana en su sitio" 10 geometria_es "$NUEVA" "268 175 363 356"
titulo_es "$NUEVA" "Tablexo" || fallo "título de la segunda ventana: $(xdotool getwindowname "$NUEVA")"
terminar
echo "e2e ventana cliente: bien"
