#!/usr/bin/env bash
# The installed program played from the keyboard alone, in its real window:
# a whole Tic-tac-toe match against the random opponent, with the menus
# opened by their access keys and every move made with the arrows and Enter,
# ends with its announcement, read off the message box, which agrees with
# the board; the match saved through the dialog (typed into) holds the moves
# on the board. In Connect 4 the mark shows on the screen, Left and the space
# bar drop a piece into the marked column (checked in the saved file's
# bytes), keys pressed while the computer plays are not played, Down drops a
# piece into the marked column too, and a click puts the mark away.
# Usage: e2e_teclado.sh <build dir>. Needs DISPLAY, with a window manager, and tesseract.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
source "$(dirname "$0")/pantalla.sh"
empezar_prueba "$@"
command -v tesseract >/dev/null || fallo "falta tesseract (tesseract-ocr, tesseract-ocr-spa)"
# The program's own chooser, the same on every machine, takes the typed name.
export TABLEXO_DIALOGO_FLTK=1

bytes_de() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# guardar_como <window> <name>: Partida → Guardar Como, the name typed, Enter.
guardar_como() {
  teclas "$1" alt+p c Return
  esperar "el diálogo Guardar como" 10 hay_dialogo "Guardar como"
  xdotool windowfocus --sync "$(dialogo "Guardar como")"
  sleep 0.5
  xdotool type --delay 100 "$2"
  xdotool key Return
  esperar "el cierre del diálogo" 10 no_hay_dialogo "Guardar como"
}

# ---- Tic-tac-toe from the keyboard ----

# The installed pictures tell the pieces apart at two points of a cell: its
# centre lies on the cross, a point to its right on the ring.
color3() { color_de "$datos/$1" "$2" "$3"; }
cruzCentro=$(color3 3RA.bmp 75 75)
aroLado=$(color3 3RB.bmp 108 75)
vacioCentro=$(color3 3RN.bmp 75 75)
vacioLado=$(color3 3RN.bmp 108 75)
[ "$cruzCentro" != "$vacioCentro" ] && [ "$aroLado" != "$vacioLado" ] || fallo "las piezas de Tres en Raya no se distinguen"

# tres <window>: the board, one row a line: A the person's cross, B the computer's ring, . empty.
tres() {
  local x0 y0 puntos=() f c
  read -r x0 y0 _ < <(geometria "$1")
  y0=$((y0 + ALTO_BARRA_MENU))
  for f in 0 1 2; do
    for c in 0 1 2; do
      puntos+=($((x0 + 150 * c + 75)) $((y0 + 150 * f + 75)) $((x0 + 150 * c + 108)) $((y0 + 150 * f + 75)))
    done
  done
  # Two colours a cell, three cells a row.
  colores_en_pantalla "${puntos[@]}" | paste -d' ' - - - - - - |
    awk -v a="$cruzCentro" -v b="$aroLado" -v nc="$vacioCentro" -v nl="$vacioLado" '
      { s = ""; for (i = 1; i < NF; i += 2) s = s ($i == a ? "A" : $(i + 1) == b ? "B" : $i == nc && $(i + 1) == nl ? "." : "?"); print s }'
}
cuenta() { tres "$1" | tr -cd "$2" | wc -c; }
# linea <board> <piece>: three of the piece in a row, a column or a diagonal.
linea() {
  awk -v p="$2" '{ t = t $0 } END {
    split("0 1 2 3 4 5 6 7 8 0 3 6 1 4 7 2 5 8 0 4 8 2 4 6", l, " ")
    for (i = 1; i <= 24; i += 3)
      if (substr(t, l[i] + 1, 1) == p && substr(t, l[i + 1] + 1, 1) == p && substr(t, l[i + 2] + 1, 1) == p) exit 0
    exit 1 }' <<<"$1"
}

mkdir -p "$tmp/teclado"
cd "$tmp/teclado"
arrancar
teclas "$W" alt+j t
teclas "$W" alt+u a
teclas "$W" alt+p i u
esperar "el título de Tres en Raya" 10 titulo_es "$W" "Tablexo - Tres en Raya"
vacio() { [ "$(tres "$W" | tr -d '\n')" = "........." ]; }
esperar "el tablero vacío" 10 vacio

movimientos=0
persona_jugo() { hay_mensaje || [ "$(cuenta "$W" A)" -eq "$movimientos" ]; }
turno_listo() { hay_mensaje || { [ "$(cuenta "$W" B)" -eq "$(cuenta "$W" A)" ] && [ "$(cuenta "$W" '?')" -eq 0 ]; }; }
while ! hay_mensaje; do
  [ "$movimientos" -lt 5 ] || fallo "la partida no termina:
$(tres "$W")"
  tablero=$(tres "$W" | tr -d '\n')
  libre=$(awk -v t="$tablero" 'BEGIN { print index(t, ".") - 1 }')
  [ "$libre" -ge 0 ] || fallo "no queda casilla libre y no hay anuncio"
  # Up, Up, Left, Left take the mark to the top-left cell (the first key shows it), then across and down.
  keys=(Up Up Left Left)
  for ((i = 0; i < libre % 3; i++)); do keys+=(Right); done
  for ((i = 0; i < libre / 3; i++)); do keys+=(Down); done
  teclas "$W" "${keys[@]}" Return
  movimientos=$((movimientos + 1))
  esperar "la jugada $movimientos de la persona, en la casilla $libre" 10 persona_jugo
  esperar "la respuesta del ordenador o el final" 15 turno_listo
done

# The announcement, read off its box (which stands over the board), agrees with the board.
M=$(mensaje | head -n1)
sleep 0.5
anuncio=$(texto_de "$M" spa)
aceptar "$M"
sleep 0.3
final=$(tres "$W")
echo "Tres en Raya con el teclado, $movimientos jugadas: «$anuncio»" $final
if dice "$anuncio" "Empate"; then
  { ! grep -q '\.' <<<"$final" && ! linea "$final" A && ! linea "$final" B; } || fallo "«empate» sin el tablero lleno y sin línea:
$final"
elif dice "$anuncio" "Felicidades" && dice "$anuncio" "ganado"; then
  linea "$final" A || fallo "«ha ganado» sin línea propia:
$final"
elif dice "$anuncio" "perdido"; then
  linea "$final" B || fallo "«ha perdido» sin línea del ordenador:
$final"
else
  fallo "el anuncio no dice ni ganado, ni perdido, ni empate: «$anuncio»"
fi

# Saved, the file holds the match on the board, move by move, the person first.
guardar_como "$W" "tres"
esperar "tres.jt2" 10 test -s "$tmp/teclado/tres.jt2"
read -r -a b <<<"$(bytes_de "$tmp/teclado/tres.jt2")"
n=$((16#${b[4]}))
[ "${b[*]:0:4}" = "02 01 00 01" ] && [ "${b[*]:5:3}" = "00 00 00" ] && [ "${#b[@]}" -eq $((8 + 8 * n)) ] ||
  fallo "tres.jt2: ${b[*]}"
repetido=.........
for ((k = 0; k < n; k++)); do
  x=$((16#${b[8 + 8 * k]}))
  y=$((16#${b[12 + 8 * k]}))
  pieza=$([ $((k % 2)) -eq 0 ] && echo A || echo B)
  repetido=${repetido:0:$((3 * y + x))}$pieza${repetido:$((3 * y + x + 1))}
done
[ "$repetido" = "$(tr -d '\n' <<<"$final")" ] || fallo "el fichero no guarda la partida del tablero: $repetido
$final"
terminar teclas "$W" alt+s

# ---- Connect 4: the mark, Left, the space bar and Down ----

mkdir -p "$tmp/conecta"
cd "$tmp/conecta"
arrancar
conecta4_aleatorio "$W"
esperar "el tablero" 10 tiene_fichas "$W" 0 0
read -r x0 y0 _ < <(geometria "$W")
y0=$((y0 + ALTO_BARRA_MENU))
# pixel <x> <y>: the colour at that point of the client area.
pixel() { colores_en_pantalla $((x0 + $1)) $((y0 + $2)); }
pixel_es() { [ "$(pixel "$1" "$2")" = "$3" ]; }
pixel_no_es() { ! pixel_es "$@"; }
azul=$(pixel 100 150)
# The first Left shows the mark on the fourth column, the second moves it to the third:
# a white band around a black one, at the column's edges.
teclas "$W" Left
esperar "la marca en la cuarta columna" 10 pixel_no_es 150 150 "$azul"
teclas "$W" Left
esperar "la marca en la tercera columna" 10 pixel_es 150 150 "$azul"
blanco=$(pixel 100 150)
negro=$(pixel 102 150)
[ "$blanco" != "$azul" ] && [ "$negro" != "$azul" ] && [ "$blanco" != "$negro" ] ||
  fallo "la marca no se ve: $blanco, $negro sobre $azul"
[ "$(pixel 149 150)" = "$blanco" ] && [ "$(pixel 147 150)" = "$negro" ] || fallo "la marca no rodea la columna"

# Space drops the piece in column 2; Right and Space pressed while the computer plays are dropped.
teclas "$W" space
sleep 0.3
xdotool key Right space
esperar "la respuesta del ordenador" 15 tiene_fichas "$W" 1 1
sleep 2
tiene_fichas "$W" 1 1 || fallo "se jugó una tecla pulsada mientras jugaba el ordenador:
$(tablero "$W")"
[ "$(tablero "$W" | tail -n1 | cut -c3)" = "A" ] || fallo "la ficha no cayó en la columna marcada:
$(tablero "$W")"
[ "$(pixel 100 150)" = "$blanco" ] || fallo "la marca no sigue en su columna tras la respuesta"

guardar_como "$W" "conecta"
esperar "conecta.jt2" 10 test -s "$tmp/conecta/conecta.jt2"
read -r -a b <<<"$(bytes_de "$tmp/conecta/conecta.jt2")"
[ "${#b[@]}" -eq 24 ] && [ "${b[*]:0:16}" = "01 01 00 01 02 00 00 00 02 00 00 00 00 00 00 00" ] ||
  fallo "conecta.jt2: ${b[*]}"

# Down drops the next piece into the marked column as well, on the first.
teclas "$W" Down
esperar "la respuesta a la ficha de Abajo" 15 tiene_fichas "$W" 2 2
[ "$(tablero "$W" | cut -c3 | tr -cd A | wc -c)" -eq 2 ] || fallo "Abajo no dejó caer la ficha en la columna marcada:
$(tablero "$W")"

# A click on the board puts the mark away.
xdotool mousemove $((x0 + 375)) $((y0 + 60)) click 1
esperar "la tercera respuesta" 15 tiene_fichas "$W" 3 3
[ "$(pixel 100 150)" = "$azul" ] || fallo "la marca sigue tras un clic"
terminar teclas "$W" alt+s
echo "e2e teclado: bien"
