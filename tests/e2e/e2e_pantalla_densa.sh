#!/usr/bin/env bash
# The installed program on a dense screen: a display of 3840 x 2160 whose
# desktop announces 192 dots per inch (Xft.dpi, as a desktop at 200 % does),
# under openbox. Everything is drawn twice as large: the window's client
# area and its place, the menu bar, the board's pictures (their drawings at
# 100 pixels, pixel for pixel), a message box and the fallback file chooser;
# a click in the middle of a column on the screen plays that column, as the
# saved file says; another window opens 60 pixels on and plays Othello. With
# --escala=1 the same display shows the window and the box at their own size,
# the measure of the box twice as large (its text is as wide as the fonts of
# the machine make it); without the larger drawings the pictures are shown in
# sharp 2 x 2 blocks.
# Usage: e2e_pantalla_densa.sh <build dir>. Starts its own display; needs
# Xvfb, openbox and xrdb. With TABLEXO_CAPTURAS set to a folder, the screens
# seen are saved there as hidpi-*.ppm.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
build=$1
capturas=${TABLEXO_CAPTURAS:-}

# ---- the dense display ----
pantalla_propia 3840x2160 192

instalar
for n in '' '@2x'; do
  [ -e "$datos/fichaA$n.bmp" ] && [ -e "$datos/OteloP$n.bmp" ] || fallo "no se instaló fichaA$n.bmp u OteloP$n.bmp"
done

# capturar <name> [<window>]: the part of the screen where the windows are,
# or one window, as hidpi-<name>.ppm in $capturas.
capturar() {
  [ -n "$capturas" ] || return 0
  mkdir -p "$capturas"
  if [ -n "${2:-}" ]; then
    xwd -id "$2" -silent | pixeles ppm >"$capturas/hidpi-$1.ppm"
  else
    xwd -root -silent | pixeles recorte 200 150 1700 1300 >"$capturas/hidpi-$1.ppm"
  fi
}

# The Connect 4 board read off the screen at 100 pixels a cell, as tablero in comun.sh.
colorA=$(color_de "$datos/fichaA@2x.bmp" 50 50)
colorB=$(color_de "$datos/fichaB@2x.bmp" 50 50)
colorN=$(color_de "$datos/fichaN@2x.bmp" 50 50)
fichas_doble() { fichas "$1" "$2" 2; }
respondio() { [ "$(fichas_doble "$1" B)" -ge 1 ]; }

# distintos <x> <y> <picture>: how many pixels of the screen's square at (x, y)
# differ from the picture, which is as large as the square.
distintos() {
  local ancho alto
  read -r ancho alto < <(pixeles tamano <"$3")
  # (nothing when it cannot be compared: the reader says why)
  xwd -root -silent | pixeles recorte "$1" "$2" "$ancho" "$alto" | pixeles distintos "$3" || true
}

# At least <width> x <height>: a box's client area.
al_menos() { # <window> <width> <height>
  local x y ancho alto
  read -r x y ancho alto < <(geometria "$1")
  [ "$ancho" -ge "$2" ] && [ "$alto" -ge "$3" ]
}

# doble_de <window> <width> <height>: its client area is twice width x height,
# give or take an eighth: each letter is placed at a whole pixel at either
# size, so a text twice the size can be a pixel a letter off twice as wide.
doble_de() {
  local ancho alto
  read -r _ _ ancho alto < <(geometria "$1")
  cerca "$ancho" $((2 * $2)) && cerca "$alto" $((2 * $3))
}
cerca() { local d=$(($1 - $2)); [ $((${d#-} * 8)) -le "$2" ]; }   # <measured> <expected>

export TABLEXO_DIALOGO_FLTK=1   # the fallback chooser, which the program lays out itself

# ---- the person's choice wins over the desktop's: --escala=1 draws at its own size ----
arrancar --escala=1
esperar "la ventana principal a escala 1" 10 geometria_es "$W" "238 145 363 356"
# Starting a match with no game chosen shows the message box: its size here is
# the measure of the same box twice as large.
teclas "$W" alt+p i u
esperar "el mensaje a escala 1" 10 hay_mensaje
M=$(mensaje | head -n1)
read -r _ _ ancho_mensaje alto_mensaje < <(geometria "$M")
aceptar "$M"
terminar cerrar_con_el_gestor "$W"

# ---- the program, twice as large ----
arrancar
capturar inicio
# Its client area (menu bar included) where the program puts it, twice as far:
# 363 x 331 and a bar of 25 at 238,145.
esperar "la ventana principal en su sitio" 10 geometria_es "$W" "476 290 726 712"

teclas "$W" alt+j c
teclas "$W" alt+u a
teclas "$W" alt+p i u
esperar "el título de Conecta 4" 10 titulo_es "$W" "Tablexo - Conecta 4"
esperar "el tamaño de Conecta 4" 10 tamano_es "$W" "800 750"
read -r x0 y0 _ < <(geometria "$W")
# The empty board: each cell is the hole's drawing at 100 pixels, as it is.
for c in 0 7; do
  d=$(distintos $((x0 + 100 * c)) $((y0 + 50 + 500)) "$datos/fichaN@2x.bmp")
  [ "$d" = "0" ] || fallo "la casilla ($c, 5) no es fichaN@2x.bmp: $d píxeles distintos"
done

# A click in the middle of column 5, in the screen's pixels, plays column 5.
xdotool mousemove $((x0 + 100 * 5 + 50)) $((y0 + 50 + 150)) click 1
esperar "la respuesta del ordenador" 15 respondio "$W"
sleep 1.5
jugado=$(tablero "$W" 2)
[ "$(tail -n1 <<<"$jugado" | cut -c6)" = "A" ] || fallo "la ficha no cayó en la columna 5:
$jugado"
[ "$(fichas_doble "$W" A)" -eq 1 ] && [ "$(fichas_doble "$W" B)" -eq 1 ] && [ "$(fichas_doble "$W" '?')" -eq 0 ] ||
  fallo "el tablero no es el de una jugada por bando:
$jugado"
d=$(distintos $((x0 + 500)) $((y0 + 50 + 500)) "$datos/fichaA@2x.bmp")
[ "$d" = "0" ] || fallo "la ficha jugada no es fichaA@2x.bmp: $d píxeles distintos"
capturar conecta4

# The menus open at the bar's size.
teclas "$W" alt+u
sleep 0.5
xdotool key Down Down Right
sleep 0.5
capturar menu
xdotool key Escape Escape
sleep 0.5

# The fallback chooser, twice as large, saves where it says: the file holds column 5.
teclas "$W" alt+p c Return
esperar "el diálogo Guardar como" 10 hay_dialogo "Guardar como"
D=$(dialogo "Guardar como")
al_menos "$D" 900 700 || fallo "el selector no es el doble de grande: $(geometria "$D")"
xdotool windowfocus --sync "$D"
sleep 0.5
capturar selector "$D"
xdotool type --delay 100 "densa"
xdotool key Return
esperar "el fichero guardado" 10 test -s "$tmp/trabajo/densa.jt2"
esperar "el cierre del diálogo" 10 no_hay_dialogo "Guardar como"
bytes=$(od -An -tx1 -v "$tmp/trabajo/densa.jt2" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
read -r -a b <<<"$bytes"
[ "${#b[@]}" -eq 24 ] || fallo "el fichero mide ${#b[@]} bytes: $bytes"
[ "${b[*]:0:8}" = "01 01 00 01 02 00 00 00" ] || fallo "cabecera: $bytes"
[ "${b[*]:8:8}" = "05 00 00 00 00 00 00 00" ] || fallo "la jugada de la persona no es la columna 5: $bytes"

# Another window, 30 units on: 60 pixels. Starting a match there with no game
# chosen shows the message box, twice as large.
teclas "$W" alt+o
esperar "la segunda ventana" 10 bash -c "[ \$(xdotool search --onlyvisible --class '^Tablexo\$' 2>/dev/null | wc -l) -ge 2 ]"
W2=$(ventanas | grep -vx "$W" | head -n1)
esperar "la segunda ventana en su sitio" 10 geometria_es "$W2" "536 350 726 712"
teclas "$W2" alt+p i u
esperar "el mensaje" 10 hay_mensaje
M=$(mensaje | head -n1)
doble_de "$M" "$ancho_mensaje" "$alto_mensaje" ||
  fallo "el mensaje no es el doble de grande que a escala 1 (${ancho_mensaje} x $alto_mensaje): $(geometria "$M")"
sleep 0.5
capturar mensaje
aceptar "$M"

# Othello there: 369 x 378, twice as large, with its two lines below the board.
teclas "$W2" alt+j o
teclas "$W2" alt+u a
teclas "$W2" alt+p i u
esperar "el tamaño de Otelo" 10 tamano_es "$W2" "738 806"
sleep 0.5
capturar otelo

cerrar_con_el_gestor "$W"
codigo=0
wait "$PID" || codigo=$?
PID=""
[ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"

# Without the larger drawings the program still starts twice as large, each
# picture's pixels drawn as 2 x 2 blocks.
rm "$datos"/*@2x.bmp
pixeles bloques 2 <"$datos/fichaN.bmp" >"$tmp/bloques.ppm"
arrancar
esperar "la ventana principal sin imágenes mayores" 10 geometria_es "$W" "476 290 726 712"
teclas "$W" alt+j c
teclas "$W" alt+u a
teclas "$W" alt+p i u
esperar "el tamaño de Conecta 4 sin imágenes mayores" 10 tamano_es "$W" "800 750"
read -r x0 y0 _ < <(geometria "$W")
d=$(distintos "$x0" $((y0 + 50)) "$tmp/bloques.ppm")
[ "$d" = "0" ] || fallo "sin fichaN@2x.bmp la casilla no es fichaN.bmp en bloques: $d píxeles distintos"
cerrar_con_el_gestor "$W"
codigo=0
wait "$PID" || codigo=$?
PID=""
[ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo sin imágenes mayores"
echo "pantalla densa: bien"
