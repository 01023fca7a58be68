#!/usr/bin/env bash
# The installed program where the windows would not fit the screen at the
# factor announced or asked for. On a display of 1024 x 768 whose desktop
# announces 288 dots per inch (Xft.dpi, factor 3), under openbox, the
# program draws at 1 and says so once on standard error; the same sentence
# when 2 or 3 is asked for (TABLEXO_ESCALA, --escala); Tres en Raya's window
# then lies wholly on the screen. On a display of 1280 x 1200 at 192 dots per
# inch the windows fit at 2, and Tres en Raya's, taller than the room below
# where the window stands, moves up onto the screen; until the window manager
# announces a work area 100 lines shorter, as a panel leaves: then the program
# draws at 1.
# Usage: e2e_pantalla_pequena.sh <build dir>. Starts its own displays; needs
# Xvfb, openbox, xrdb and xprop.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
build=$1

aviso() { # <factor> <room>: the sentence of a factor lowered to 1
  echo "tablexo: a escala $1 las ventanas no caben en la pantalla ($2); se usa la escala 1."
}

# cerrar_y_leer <sentence expected on standard error, or nothing>
cerrar_y_leer() {
  cerrar_con_el_gestor "$W"
  terminado
  [ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"
  [ "$(cat "$tmp/error.txt")" = "$1" ] || fallo "el error estándar no es «$1»: «$(cat "$tmp/error.txt")»"
}

# ajustada <factor> <arguments...>: the program, started so, draws at 1: its
# main window at its own size where the program puts it, Tres en Raya's inside
# the screen; the sentence said once.
ajustada() {
  local pedida=$1
  shift
  contexto="escala $pedida ${*:-}"
  arrancar "$@"
  esperar "la ventana principal a escala 1" 10 geometria_es "$W" "238 145 363 356"
  teclas "$W" alt+j t
  teclas "$W" alt+u a
  teclas "$W" alt+p i u
  esperar "el tamaño de Tres en Raya a escala 1" 10 tamano_es "$W" "450 525"
  esperar "Tres en Raya dentro de la pantalla" 10 dentro_de_la_pantalla "$W"
  cerrar_y_leer "$(aviso "$pedida" "1024 × 768")"
}

# ---- a small screen at 300 % ----
pantalla_propia 1024x768 288
instalar
ajustada 3
TABLEXO_ESCALA=2 ajustada 2
ajustada 3 --escala=3
contexto=""
cerrar_pantalla

# ---- the work area, not the screen ----
pantalla_propia 1280x1200 192
arrancar
esperar "la ventana principal a escala 2" 10 geometria_es "$W" "476 290 726 712"
# Tres en Raya at 2 is 900 x 1100 with its bar: where the window stood, its
# bottom would fall off the screen; it moves up to fit.
teclas "$W" alt+j t
teclas "$W" alt+u a
teclas "$W" alt+p i u
esperar "el tamaño de Tres en Raya a escala 2" 10 tamano_es "$W" "900 1050"
esperar "Tres en Raya dentro de la pantalla a escala 2" 10 dentro_de_la_pantalla "$W"
cerrar_y_leer ""
# What a panel 100 lines high makes the window manager announce, on each of its desktops.
area="0, 0, 1280, 1100"
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area, $area, $area, $area"
arrancar
esperar "la ventana principal a escala 1" 10 geometria_es "$W" "238 145 363 356"
cerrar_y_leer "$(aviso 2 "1280 × 1100")"
echo "pantalla pequeña: bien"
