#!/usr/bin/env bash
# The installed program's windows carry Tablexo's icon (_NET_WM_ICON, where
# taskbars and switchers look) at 16, 32 and 64 pixels: the main window, a
# window opened with Otra Ventana and a message box, where a window without
# one (xeyes) carries none and the window manager shows its generic picture.
# The 64-pixel icon is the board of the package's icon: transparent corners,
# a red piece in the middle.
# Usage: e2e_icono.sh <build dir>. Needs DISPLAY, with a window manager.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
source "$(dirname "$0")/pantalla.sh"
empezar_prueba "$@"

TAMANOS="16x16 32x32 64x64"
comprobar_icono() { # <window> <what>
  local tamanos a r g b
  tamanos=$(icono "$1")
  [ "$tamanos" = "$TAMANOS" ] || fallo "$2 lleva el icono «$tamanos», no $TAMANOS"
  read -r a _ _ _ < <(pixel_de_icono "$1" 64 0 0)
  [ "$a" -eq 0 ] || fallo "$2: la esquina del icono no es transparente ($a)"
  # The middle cell of the board (128, 124 of 256) holds a red piece.
  read -r a r g b < <(pixel_de_icono "$1" 64 32 31)
  [ "$a" -eq 255 ] && [ "$r" -gt 200 ] && [ "$g" -lt 120 ] && [ "$b" -lt 120 ] ||
    fallo "$2: el centro del icono no es la ficha roja ($a $r $g $b)"
}

# A window without an icon of its own, for comparison.
xeyes &
OJOS=$!
hay_ojos() { [ -n "$(visibles --class '^XEyes$')" ]; }
esperar "la ventana de xeyes" 10 hay_ojos
[ -z "$(icono "$(visibles --class '^XEyes$' | head -n1)")" ] || fallo "xeyes ya lleva un icono"
kill "$OJOS"

arrancar
comprobar_icono "$W" "la ventana principal"
teclas "$W" alt+o
otra() { [ -n "$(ventanas | grep -vx "$W")" ]; }
esperar "la otra ventana" 10 otra
W2=$(ventanas | grep -vx "$W" | head -n1)
comprobar_icono "$W2" "la ventana abierta con Otra Ventana"
# A message box: a match started before a game is chosen.
teclas "$W2" alt+p i u
esperar "el mensaje" 10 hay_mensaje
M=$(mensaje | head -n1)
comprobar_icono "$M" "el mensaje"
aceptar "$M"
terminar teclas "$W" alt+s
echo "e2e icono: bien"
