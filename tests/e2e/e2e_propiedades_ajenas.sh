#!/usr/bin/env bash
# The work area and a window's frame extents, as any other client of the
# display can set them (with xprop, on the root window and on the installed
# program's main window): values past the largest int, values that read as
# negative, zero, an area off the screen or one line high, too few values,
# another format. In each case, on a display of the test's own under
# openbox, the main window, a menu it opens and the message boxes over it lie
# wholly on the screen, each box as large as with openbox's own values (a
# long text on all its lines); the program ends with code 0 once asked and writes nothing on
# standard error: under the sanitizers, no report.
# Usage: e2e_propiedades_ajenas.sh <build dir>. Starts its own display; needs
# Xvfb, openbox and xprop.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
build=$1
instalar
pantalla_propia 1280x1024
read -r ANCHO_PANTALLA ALTO_PANTALLA < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
area_anunciada() { area_del_gestor=$(xprop -root _NET_WORKAREA | sed -n 's/^_NET_WORKAREA(CARDINAL) = //p') && [ -n "$area_del_gestor" ]; }
esperar "el área de trabajo que anuncia openbox" 10 area_anunciada

# en_pantalla <window>: its client area lies wholly on the screen.
en_pantalla() {
  local x y ancho alto
  read -r x y ancho alto < <(geometria "$1")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + ancho)) -le "$ANCHO_PANTALLA" ] && [ $((y + alto)) -le "$ALTO_PANTALLA" ]
}

# menu_en_pantalla: a menu of the main window is open, wholly on the screen.
menu_en_pantalla() {
  local id="" x y ancho alto
  read -r id x y ancho alto < <(ventanas_nuevas "$W" | head -n1) || true
  [ -n "$id" ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + ancho)) -le "$ANCHO_PANTALLA" ] &&
    [ $((y + alto)) -le "$ALTO_PANTALLA" ]
}
sin_menu() { [ -z "$(ventanas_nuevas "$W")" ]; }

# caja_entera <what it stands for>: waits for a message box and checks that
# it lies wholly on the screen; sets TAMANO_CAJA to its "width height" and
# dismisses it.
caja_entera() {
  esperar "$1" 10 hay_mensaje
  local m
  m=$(mensaje)
  esperar "$1 en la pantalla" 10 dentro_de_la_pantalla "$m"
  TAMANO_CAJA=$(geometria "$m" | cut -d' ' -f3-)
  aceptar "$m"
}

# cajas <format of _NET_WORKAREA> <its values, or nothing> <_NET_FRAME_EXTENTS
# of the main window, or nothing>: starts the program with that work area and
# a match to load that is not there, whose box says so over several lines;
# opens the menu Partida; then sets the frame extents on the main window and raises another box
# (Partida → Iniciar → Usuario with no game chosen). Checks the window and
# the boxes, then ends the program. Sets CAJA_CARGAR and CAJA_INICIAR to the
# boxes' "width height".
cajas() {
  [ -z "$2" ] || xprop -root -f _NET_WORKAREA "$1" -set _NET_WORKAREA "$2"
  arrancar "$tmp/una carpeta que no está, de nombre largo/y otra que tampoco está/partida.jt2"
  esperar "la ventana principal en la pantalla" 10 en_pantalla "$W"
  caja_entera "el mensaje de la partida que no está"
  CAJA_CARGAR=$TAMANO_CAJA
  teclas "$W" alt+p
  esperar "el menú Partida en la pantalla" 10 menu_en_pantalla
  teclas "$W" Escape
  esperar "el cierre del menú" 10 sin_menu
  [ -z "$3" ] || xprop -id "$W" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$3"
  teclas "$W" alt+p i u
  caja_entera "el mensaje de Iniciar"
  CAJA_INICIAR=$TAMANO_CAJA
  en_pantalla "$W" || fallo "la ventana principal se salió de la pantalla"
  terminar
  sin_otros_errores
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area_del_gestor"
}

contexto="los valores de openbox"
cajas 32c "" ""
caja_cargar=$CAJA_CARGAR
caja_iniciar=$CAJA_INICIAR
[ "${caja_cargar#* }" -gt "${caja_iniciar#* }" ] || fallo "el mensaje de la partida que no está no tiene más de una línea"

while IFS='|' read -r caso formato area marco <&3; do
  contexto=$caso
  cajas "$formato" "$area" "$marco"
  [ "$CAJA_CARGAR" = "$caja_cargar" ] || fallo "el mensaje de la partida que no está mide $CAJA_CARGAR, no $caja_cargar"
  [ "$CAJA_INICIAR" = "$caja_iniciar" ] || fallo "el mensaje de Iniciar mide $CAJA_INICIAR, no $caja_iniciar"
done 3<<'CASOS'
área hasta pasado el mayor int|32c|1, 1, 2147483647, 2147483647|
área del mayor cardinal, -1 × -1 leída con signo|32c|0, 0, 4294967295, 4294967295|
área que empieza en -100, -100 leída con signo|32c|4294967196, 4294967196, 1380, 1124|
área vacía|32c|0, 0, 0, 0|
área fuera de la pantalla|32c|5000, 5000, 800, 600|
área de una línea|32c|0, 0, 1280, 1|
área de tres valores|32c|0, 30, 1280|
área de 16 bits|16c|0, 30, 1280, 994|
marco hasta el mayor int|32c||2147483647, 2147483647, 2147483647, 2147483647
marco del mayor cardinal, -1 leído con signo|32c||4294967295, 4294967295, 4294967295, 4294967295
marco más alto que la pantalla|32c||0, 0, 5000, 0
marco de dos valores|32c||1, 1
CASOS
contexto=""
echo "propiedades ajenas: bien"
