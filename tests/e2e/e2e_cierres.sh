#!/usr/bin/env bash
# Windows closed while the program cannot take the close at once, in the
# installed program under the display's window manager: during the replay of
# a match given on the command line (one that ends and one that does not),
# during the replay of a match loaded into a second window, during the
# computer's pause, and while a message box is up. Each close is carried out
# as soon as the blocking ends, no message of a closed window is shown, and
# the program ends with code 0 when the main window was the one closed.
# Usage: e2e_cierres.sh <build dir> <cerrar_ventana program>. Needs DISPLAY,
# with a window manager (scripts/xvfb.sh starts openbox).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

bytes() { printf "$(printf '\\x%s' "$@")"; }
# partida <file> <game> <first> <moves as "x y" pairs...>: a saved match against the random opponent.
partida() {
  local fichero=$1 juego=$2 primero=$3 n
  shift 3
  n=$(($# / 2))
  {
    bytes "0$juego" 01 00 "0$primero" "$(printf '%02x' "$n")" 00 00 00
    while [ $# -gt 0 ]; do
      bytes "$(printf '%02x' "$1")" 00 00 00 "$(printf '%02x' "$2")" 00 00 00
      shift 2
    done
  } >"$fichero"
}
# Tic-tac-toe drawn in nine moves (X O X / X O O / O X X): it ends with an announcement.
partida empate.jt2 2 1 0 0 1 0 2 0 1 1 1 2 0 2 0 1 2 1 2 2
# Connect 4, twelve moves and no line: it ends with "¡Su turno!".
partida larga.jt2 1 1 0 0 7 0 1 0 6 0 0 0 7 0 1 0 6 0 0 0 7 0 1 0 6 0
# Connect 4, one exchange.
partida corta.jt2 1 1 3 0 5 0

# sin_mensaje_hasta <seconds> <command...>: waits for the command to succeed,
# failing if any message box of the program shows meanwhile.
sin_mensaje_hasta() {
  local segundos=$1
  shift
  local fin=$((SECONDS + segundos))
  until "$@"; do
    no_hay_mensaje || fallo "un mensaje de una ventana cerrada"
    [ "$SECONDS" -lt "$fin" ] || fallo "no llegó a tiempo: $*"
    sleep 0.1
  done
}
termino() { ! vivo; }
# fin_con_cero: the program has ended, with code 0.
fin_con_cero() {
  local codigo=0
  wait "$PID" || codigo=$?
  PID=""
  [ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"
}

# ---- the main window closed during the replay of a match given on the command line ----
for fichero in empate.jt2 larga.jt2; do
  arrancar "$fichero"
  esperar "la réplica de $fichero" 10 bash -c "[ \"\$(xdotool getwindowname $W)\" != Tablexo ]"
  sleep 2.5   # some moves in, most still to come
  cerrar_con_el_gestor "$W"
  # The rest of the replay goes on without its pauses: far sooner than its seconds.
  sin_mensaje_hasta 4 termino
  fin_con_cero
done

# ---- a second window closed during its replay: it goes, the program stays ----
export TABLEXO_DIALOGO_FLTK=1   # the program's own chooser: quick to type into
arrancar
teclas "$W" alt+o
dos_ventanas() { [ "$(ventanas | wc -l)" -ge 2 ]; }
esperar "la segunda ventana" 10 dos_ventanas
W2=$(ventanas | grep -vx "$W" | head -n1)
teclas "$W2" alt+p c c Return
esperar "el diálogo Abrir" 10 hay_dialogo "Abrir"
xdotool windowfocus --sync "$(dialogo "Abrir")"
xdotool type --delay 50 "larga.jt2"
xdotool key Return
esperar "la réplica en la segunda ventana" 10 titulo_es "$W2" "Tablexo - Conecta 4"
sleep 2
"$cerrar" "$W2"
sin_mensaje_hasta 4 no_visible "$W2"
sleep 1.5
no_hay_mensaje || fallo "un mensaje tras cerrar la segunda ventana"
vivo || fallo "el programa terminó al cerrar la segunda ventana"
es_visible "$W" || fallo "la ventana principal se cerró con la segunda"

# ---- the main window closed during the computer's pause ----
conecta4_aleatorio "$W"
esperar "el tablero" 10 tiene_fichas "$W" 0 0
read -r x0 y0 _ < <(geometria "$W")
xdotool mousemove $((x0 + 25)) $((y0 + 25 + 60)) click 1
esperar "la ficha de la persona" 5 tiene_fichas "$W" 1 0
cerrar_con_el_gestor "$W"
sin_mensaje_hasta 4 termino
fin_con_cero
unset TABLEXO_DIALOGO_FLTK

# ---- the main window closed while a message box is up: it closes once the box is gone ----
arrancar corta.jt2
esperar "¡Su turno!" 15 hay_mensaje
"$cerrar" "$W"
sleep 1
vivo || fallo "el programa terminó con el mensaje aún a la vista"
hay_mensaje || fallo "el mensaje se fue sin que nadie lo aceptara"
M=$(mensaje | head -n1)
xdotool windowfocus --sync "$M"
xdotool key Return
esperar "el final del programa" 4 termino
fin_con_cero
echo "e2e cierres: bien"
