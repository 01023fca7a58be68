#!/usr/bin/env bash
# A saved match whose last move ended it, given on the command line, ends
# with its game's announcement and nothing after: the same box for a
# Tic-tac-toe draw whoever moved first, another for a win, and neither is the
# "¡Su turno!" of a match that goes on.
# Usage: e2e_finales_cargados.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

# X O X / X O O / O X X: a full board without a line, with either side first.
partida_guardada empate-persona.jt2 2 1 0 0 1 0 2 0 1 1 1 2 0 2 0 1 2 1 2 2
partida_guardada empate-ordenador.jt2 2 2 0 0 1 0 2 0 1 1 1 2 0 2 0 1 2 1 2 2
partida_guardada ganada.jt2 2 1 0 0 0 1 1 0 1 1 2 0   # the person's top row
partida_guardada sigue.jt2 2 1 1 1 0 0                # one move each: it goes on

# caja <file>: loads the file from the command line; sets imagen to a digest
# of the one message box that ends the replay, and checks that none follows.
caja() {
  contexto=$1
  arrancar "$1"
  esperar "el mensaje al final de la réplica" 20 hay_mensaje
  local m
  m=$(mensaje)
  [ "$(wc -l <<<"$m")" -eq 1 ] || fallo "más de un mensaje"
  titulo_es "$W" "Tablexo - Tres en Raya" || fallo "no se cargó: $(xdotool getwindowname "$W")"
  imagen=$(xwd -id "$m" -silent | /usr/bin/convert xwd:- rgb:- | md5sum)
  aceptar "$m"
  atendido "$W" "la ventana tras el mensaje"
  no_hay_mensaje || fallo "otro mensaje tras el final"
  terminar
  contexto=""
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
  fallo "un empate se anuncia distinto según quién empezó: como victoria o derrota"
[ "$empate_persona" != "$ganada" ] || fallo "el empate se anuncia como la victoria"
[ "$empate_persona" != "$su_turno" ] || fallo "la partida empatada acaba con «¡Su turno!»"
[ "$ganada" != "$su_turno" ] || fallo "la partida ganada acaba con «¡Su turno!»"
echo "e2e finales cargados: bien"
