#!/usr/bin/env bash
# How a match ends, in the installed program's real window: a saved match
# whose last move ended it, given on the command line, ends with its game's
# announcement and nothing after: the same box for a draw whoever moved
# first, another for a win, and neither is "¡Su turno!". And Deshacer right
# after the computer's opening shows the empty board, on which a click is not
# taken, and a second Deshacer brings the opening back.
# Usage: e2e_finales.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

bytes() { printf "$(printf '\\x%s' "$@")"; }
# tres_en_raya <file> <first> <cells as "x y" pairs...>: a saved Tic-tac-toe match against the random opponent.
tres_en_raya() {
  local fichero=$1 primero=$2
  shift 2
  {
    bytes 02 01 00 "0$primero" "0$(($# / 2))" 00 00 00
    while [ $# -gt 0 ]; do
      bytes "0$1" 00 00 00 "0$2" 00 00 00
      shift 2
    done
  } >"$fichero"
}
# X O X / X O O / O X X: a full board without a line, with either side first.
tres_en_raya empate-persona.jt2 1 0 0 1 0 2 0 1 1 1 2 0 2 0 1 2 1 2 2
tres_en_raya empate-ordenador.jt2 2 0 0 1 0 2 0 1 1 1 2 0 2 0 1 2 1 2 2
# The person's top row.
tres_en_raya ganada.jt2 1 0 0 0 1 1 0 1 1 2 0
# One move each: the match goes on.
tres_en_raya sigue.jt2 1 1 1 0 0

terminar() {
  "$cerrar" "$W"
  local codigo=0
  wait "$PID" || codigo=$?
  PID=""
  [ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"
}

# caja <file>: loads the file from the command line; sets imagen to a digest
# of the one message box that ends the replay, after checking that no other follows.
caja() {
  arrancar "$1"
  esperar "el mensaje al final de $1" 20 hay_mensaje
  local m
  m=$(mensaje)
  [ "$(wc -l <<<"$m")" -eq 1 ] || fallo "$1: más de un mensaje"
  titulo_es "$W" "Tablexo - Tres en Raya" || fallo "$1 no se cargó: $(xdotool getwindowname "$W")"
  imagen=$(xwd -id "$m" -silent | /usr/bin/convert xwd:- rgb:- | md5sum)
  xdotool windowfocus --sync "$m"
  xdotool key Return
  esperar "el cierre del mensaje de $1" 10 no_hay_mensaje
  sleep 1.5
  no_hay_mensaje || fallo "$1: otro mensaje tras el final"
  terminar
}

caja empate-persona.jt2
empate_persona=$imagen
caja empate-ordenador.jt2
empate_ordenador=$imagen
caja ganada.jt2
ganada=$imagen
caja sigue.jt2
su_turno=$imagen
[ "$empate_persona" = "$empate_ordenador" ] ||
  fallo "un empate se anuncia distinto según quién empezó: se anunció como victoria o derrota"
[ "$empate_persona" != "$ganada" ] || fallo "el empate se anuncia como la victoria"
[ "$empate_persona" != "$su_turno" ] || fallo "la partida empatada acaba con «¡Su turno!»"
[ "$ganada" != "$su_turno" ] || fallo "la partida ganada acaba con «¡Su turno!»"

# ---- Deshacer right after the computer's opening, and again ----
arrancar
teclas "$W" alt+j c
teclas "$W" alt+u a
teclas "$W" alt+p i o
esperar "la apertura del ordenador" 15 tiene_fichas "$W" 0 1
abierto=$(tablero "$W")
teclas "$W" alt+p d
esperar "el tablero vacío" 10 tiene_fichas "$W" 0 0
read -r x0 y0 _ < <(geometria "$W")
xdotool mousemove $((x0 + 25)) $((y0 + 25 + 60)) click 1
sleep 2
tiene_fichas "$W" 0 0 || fallo "se jugó un clic con el ordenador por mover:
$(tablero "$W")"
no_hay_mensaje || fallo "un mensaje tras el clic"
teclas "$W" alt+p d
esperar "la apertura de vuelta" 10 tiene_fichas "$W" 0 1
[ "$(tablero "$W")" = "$abierto" ] || fallo "el segundo Deshacer no devolvió la apertura"
terminar
echo "e2e finales: bien"
