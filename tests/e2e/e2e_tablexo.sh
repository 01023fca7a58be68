#!/usr/bin/env bash
# The installed program in a real window under the display's window manager:
# installs it to a temporary prefix, starts it, plays Connect 4 through the
# menus' access keys and the mouse, checks the board on the screen pixel by
# pixel (a click made during the computer's pause is not played), minimises
# the windows and switches desktops (the program lives on and the board comes
# back), saves through the dialog and checks the file, loads it in another
# window, and closes the windows with the window manager's close box,
# expecting the program to end with code 0. A copy without its pictures must
# refuse to start with code 1.
# Usage: e2e_tablexo.sh <build dir> <cerrar_ventana program>. Needs DISPLAY,
# with a window manager (scripts/xvfb.sh starts openbox).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

# ---- without its pictures it refuses to start ----
mkdir "$tmp/suelto"
cp "$prog" "$tmp/suelto/"
# (Run under timeout, which passes on its exit code, so that a hang cannot outlive the test.)
timeout 60 "$tmp/suelto/tablexo" 2>"$tmp/error.txt" &
PID=$!
hay_ventana() { [ -n "$(visibles --name '^Tablexo$')" ]; }
esperar "el mensaje de que faltan las imágenes" 10 hay_ventana
xdotool windowfocus --sync "$(visibles --name '^Tablexo$' | head -n1)"
xdotool key Return
codigo=0
wait "$PID" || codigo=$?
PID=""
[ "$codigo" -eq 1 ] || fallo "sin imágenes terminó con $codigo, no con 1"
grep -q 'fichaA.bmp' "$tmp/error.txt" || fallo "el error no nombra la imagen: $(cat "$tmp/error.txt")"

# ---- the program ----
export NO_AT_BRIDGE=1          # no accessibility bus to look for in the desktop's dialog
mkdir -p "$HOME/.local/share"  # where GTK keeps its recently used files
arrancar
# The window is put where the program asks: its client area (the menu bar's
# corner) at 238,145, the window manager's frame and title bar around it.
esperar "la ventana principal en su sitio" 10 geometria_es "$W" "238 145 363 356"
titulo_es "$W" "Tablexo" || fallo "título inicial"

# Escape does not close a window.
teclas "$W" Escape
sleep 0.5
es_visible "$W" || fallo "Escape cerró la ventana"

# Connect 4 against the thorough opponent at Bajo; the computer opens.
teclas "$W" alt+j c
teclas "$W" alt+u c b
teclas "$W" alt+p i o
esperar "el título de Conecta 4" 10 titulo_es "$W" "Tablexo - Conecta 4"
esperar "el tamaño de Conecta 4" 10 tamano_es "$W" "400 375"
esperar "la apertura del ordenador" 15 tiene_fichas "$W" 0 1
read -r x0 y0 _ < <(geometria "$W")
fila=$(tablero "$W" | tail -n1)
columna=$(awk -v s="$fila" 'BEGIN { print index(s, ".") - 1 }')
otra=$(((columna + 4) % 8))
# A second click, in another column, while the computer pauses before showing its reply: not played.
xdotool mousemove $((x0 + 50 * columna + 25)) $((y0 + 25 + 60)) click 1
sleep 0.4
xdotool mousemove $((x0 + 50 * otra + 25)) $((y0 + 25 + 60)) click 1
respondio() { [ "$(fichas "$W" B)" -ge 2 ]; }
esperar "la respuesta del ordenador" 15 respondio
sleep 2
tiene_fichas "$W" 1 2 || fallo "se jugó el clic hecho durante la pausa:
$(tablero "$W")"
jugado=$(tablero "$W")
[ "$(tail -n1 <<<"$jugado" | cut -c$((columna + 1)))" = "A" ] || fallo "la ficha no cayó en la columna $columna"

# Minimised and restored, or sent away by a desktop switch and brought back,
# the window lives on with its board.
mismo_tablero() { [ "$(tablero "$1")" = "$2" ]; }
minimizar "$W"
sleep 0.5
vivo || fallo "el programa terminó al minimizar la ventana principal"
restaurar "$W"
esperar "el tablero tras restaurar" 10 mismo_tablero "$W" "$jugado"
escritorio 1
esperar "la ventana fuera del escritorio" 10 no_visible "$W"
sleep 0.5
vivo || fallo "el programa terminó al cambiar de escritorio"
escritorio 0
esperar "la ventana de vuelta" 10 es_visible "$W"
esperar "el tablero tras cambiar de escritorio" 10 mismo_tablero "$W" "$jugado"

# Save through the dialog, which opens in the working folder: a name without extension gets ".jt2".
teclas "$W" alt+p c Return
esperar "el diálogo Guardar como" 10 hay_dialogo "Guardar como"
D=$(dialogo "Guardar como")
xdotool windowfocus --sync "$D"
sleep 0.5
xdotool type --delay 100 "partida"
xdotool key Return
esperar "el fichero guardado" 10 test -s "$tmp/trabajo/partida.jt2"
esperar "el cierre del diálogo" 10 no_hay_dialogo "Guardar como"
bytes=$(od -An -tx1 -v "$tmp/trabajo/partida.jt2" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
read -r -a b <<<"$bytes"
[ "${#b[@]}" -eq 32 ] || fallo "el fichero mide ${#b[@]} bytes: $bytes"
[ "${b[*]:0:8}" = "01 02 02 02 03 00 00 00" ] || fallo "cabecera: $bytes"
[ "${b[16]}" = "0$columna" ] || fallo "la jugada de la persona no es la columna $columna: $bytes"
for k in 0 1 2; do
  [ "${b[*]:$((8 + 8 * k + 1)):7}" = "00 00 00 00 00 00 00" ] || fallo "jugada $k: $bytes"
done

# Another window, its frame 30 pixels on, loads the file and replays it.
# "Guardar &Como" and "&Cargar" share their key: C, C moves to Cargar, Enter picks it.
teclas "$W" alt+o
esperar "la segunda ventana" 10 bash -c "[ \$(xdotool search --onlyvisible --class '^Tablexo\$' 2>/dev/null | wc -l) -ge 2 ]"
W2=$(ventanas | grep -vx "$W" | head -n1)
esperar "la segunda ventana en su sitio" 10 geometria_es "$W2" "268 175 363 356"
teclas "$W2" alt+p c c Return
esperar "el diálogo Abrir" 10 hay_dialogo "Abrir"
D=$(dialogo "Abrir")
xdotool windowfocus --sync "$D"
sleep 0.5
xdotool type --delay 100 "partida.jt2"
xdotool key Return
esperar "¡Su turno!" 20 hay_mensaje
M=$(mensaje | head -n1)
# The box belongs to the window that loaded the match.
xprop -id "$M" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$W2")\$" || fallo "el mensaje no es de la segunda ventana"
xdotool windowfocus --sync "$M"
xdotool key Return
esperar "el cierre del mensaje" 10 no_hay_mensaje
titulo_es "$W2" "Tablexo - Conecta 4" || fallo "título de la segunda ventana"
mismo_tablero "$W2" "$jugado" || fallo "la partida cargada no coincide:
$(tablero "$W2")
$jugado"
minimizar "$W2"
vivo || fallo "el programa terminó al minimizar la segunda ventana"
restaurar "$W2"
esperar "el tablero de la segunda ventana tras restaurarla" 10 mismo_tablero "$W2" "$jugado"

# A letter in an open submenu picks its item even where a title of the bar
# has the same access key ("J&ugador" and "&Usuario").
teclas "$W2" alt+j t
teclas "$W2" alt+p i u
esperar "Tres en Raya con la persona primero" 10 titulo_es "$W2" "Tablexo - Tres en Raya"

# The window manager's close box: the second window goes, the program stays;
# the main one ends it. A close asked straight of the window works the same.
cerrar_con_el_gestor "$W2"
esperar "el cierre de la segunda ventana" 10 no_visible "$W2"
vivo || fallo "el programa terminó al cerrar la segunda ventana"
es_visible "$W" || fallo "la ventana principal se cerró con la segunda"
teclas "$W" alt+o
esperar "la tercera ventana" 10 bash -c "[ \$(xdotool search --onlyvisible --class '^Tablexo\$' 2>/dev/null | wc -l) -ge 2 ]"
W3=$(ventanas | grep -vx "$W" | head -n1)
"$cerrar" "$W3"
esperar "el cierre de la tercera ventana" 10 no_visible "$W3"
vivo || fallo "el programa terminó al cerrar la tercera ventana"
cerrar_con_el_gestor "$W"
codigo=0
wait "$PID" || codigo=$?
PID=""
[ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"
echo "e2e: bien"
