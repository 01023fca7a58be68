#!/usr/bin/env bash
# A saved match whose last move ended it, given on the command line, ends
# with its game's announcement and nothing after, read off the box: a
# Tic-tac-toe draw says so, in the same box whoever moved first; a win is
# congratulated; and only a match that goes on says "¡Su turno!".
# Usage: e2e_finales_cargados.sh <build dir> <cerrar_ventana program>. Needs
# DISPLAY and tesseract.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
source "$(dirname "$0")/pantalla.sh"
empezar_prueba "$@"
command -v tesseract >/dev/null || fallo "falta tesseract (tesseract-ocr, tesseract-ocr-spa)"

# X O X / X O O / O X X: a full board without a line, with either side first.
partida_guardada empate-persona.jt2 2 1 0 0 1 0 2 0 1 1 1 2 0 2 0 1 2 1 2 2
partida_guardada empate-ordenador.jt2 2 2 0 0 1 0 2 0 1 1 1 2 0 2 0 1 2 1 2 2
partida_guardada ganada.jt2 2 1 0 0 0 1 1 0 1 1 2 0   # the person's top row
partida_guardada sigue.jt2 2 1 1 1 0 0                # one move each: it goes on

# caja <file>: loads the file from the command line; sets texto to what the
# one message box that ends the replay reads and imagen to a digest of it,
# and checks that no box follows.
caja() {
  contexto=$1
  arrancar "$1"
  esperar "el mensaje al final de la réplica" 20 hay_mensaje
  local m
  m=$(mensaje)
  [ "$(wc -l <<<"$m")" -eq 1 ] || fallo "más de un mensaje"
  titulo_es "$W" "Tablexo - Tres en Raya" || fallo "no se cargó: $(xdotool getwindowname "$W")"
  imagen=$(xwd -id "$m" -silent | pixeles ppm | md5sum)
  texto=$(texto_de "$m" spa)
  aceptar "$m"
  atendido "$W" "la ventana tras el mensaje"
  no_hay_mensaje || fallo "otro mensaje tras el final"
  terminar
  contexto=""
}

caja empate-persona.jt2
dice "$texto" "Empate" && dice "$texto" "Nadie" || fallo "la partida empatada acaba con «$texto»"
empate_persona=$imagen
caja empate-ordenador.jt2
empate_ordenador=$imagen
caja ganada.jt2
dice "$texto" "Felicidades" || fallo "la partida ganada acaba con «$texto»"
caja sigue.jt2
dice "$texto" "turno" || fallo "la partida que sigue acaba con «$texto»"
[ "$empate_persona" = "$empate_ordenador" ] ||
  fallo "un empate se anuncia distinto según quién empezó: como victoria o derrota"
echo "e2e finales cargados: bien"
