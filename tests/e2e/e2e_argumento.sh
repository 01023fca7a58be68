#!/usr/bin/env bash
# A saved match given on the command line, in the installed program's real
# window: a valid file is replayed into the main window up to "¡Su turno!" and
# stays the match's file for Partida → Guardar; a damaged file and a missing
# one each get one message, wider than "¡Su turno!", and leave the window
# empty, as at a plain start. A name of thousands of letters is told in a box
# that shows it cut in the middle, on a few lines, wholly on the screen.
# Usage: e2e_argumento.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

# aceptar_mensaje: dismisses the one message box on the screen; sets ancho_mensaje to its width.
aceptar_mensaje() {
  local m
  m=$(mensaje)
  [ "$(wc -l <<<"$m")" -eq 1 ] || fallo "hay más de un mensaje: $m"
  read -r _ _ ancho_mensaje _ < <(geometria "$m")
  aceptar "$m"
}

# ---- a valid match: Connect 4, random opponent, the person in column 3, the computer in 5 ----
bytes 01 01 00 01 02 00 00 00 03 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 >partida.jt2
arrancar partida.jt2   # a name relative to the working folder
esperar "¡Su turno!" 20 hay_mensaje
titulo_es "$W" "Tablexo - Conecta 4" || fallo "título tras cargar: $(xdotool getwindowname "$W")"
aceptar_mensaje
ancho_su_turno=$ancho_mensaje
tablero_esperado=$'........\n........\n........\n........\n........\n...A.B..'
[ "$(tablero "$W")" = "$tablero_esperado" ] || fallo "la partida cargada no es la del fichero:
$(tablero "$W")"
# The loaded file is the match's file: a move and Partida → Guardar write it back.
soltar "$W" 0
esperar "la respuesta del ordenador" 15 tiene_fichas "$W" 2 2
teclas "$W" alt+p g
esperar_fichero partida.jt2 40
guardado=$(hex partida.jt2)
[ "${guardado:0:71}" = "01 01 00 01 04 00 00 00 03 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00" ] ||
  fallo "Guardar no reescribió la partida cargada: $guardado"
[ "${guardado:72:23}" = "00 00 00 00 00 00 00 00" ] || fallo "la jugada de la persona no es la columna 0: $guardado"
terminar

# ---- a damaged file and a missing one: a message, then an empty window ----
bytes 07 01 00 01 00 00 00 00 >rota.jt2   # no such game
bytes 01 01 00 01 05 00 00 00 03 00 00 00 >corta.jt2   # five moves announced, half of one there
for fichero in rota.jt2 corta.jt2 "$tmp/no-existe.jt2"; do
  contexto=$fichero
  arrancar "$fichero"
  esperar "el mensaje sobre el fichero" 15 hay_mensaje
  aceptar_mensaje
  [ "$ancho_mensaje" -gt "$ancho_su_turno" ] || fallo "el mensaje no parece un error (ancho $ancho_mensaje)"
  # No replay and no other box may follow: a replay or a box would keep the
  # program from handling what is sent next.
  atendido "$W" "otra ventana tras el error (¿siguió otro mensaje o una partida?)"
  no_hay_mensaje || fallo "otro mensaje tras el error"
  titulo_es "$W" "Tablexo" || fallo "la ventana empezó una partida: $(xdotool getwindowname "$W")"
  terminar
done
# ---- a name of some 3,650 wide letters without a space, some 45,000 pixels
# in one run: the message shows its start and its end, the middle cut ----
largo=$tmp
while [ ${#largo} -lt 3600 ]; do largo+=/$(printf 'mmmmmmm%.0s' $(seq 25)); done
largo+=/partida.jt2
arrancar "$largo"
esperar "el mensaje sobre el nombre largo" 15 hay_mensaje
M=$(mensaje)
dentro_de_la_pantalla "$M" || fallo "el mensaje del nombre largo se sale de la pantalla: $(geometria "$M")"
read -r _ _ ancho_mensaje alto_mensaje < <(geometria "$M")
# The lines of text in the box, above its button: runs of rows with dark pixels.
lineas=$(xwd -id "$M" -silent | pixeles recorte 0 0 "$ancho_mensaje" $((alto_mensaje - 70)) | pixeles oscuros 128 |
         awk '{ oscuro[$2] = 1 } END { n = 0; antes = 0
                for (y = 0; y < 4000; y++) { if ((y in oscuro) && !antes) n++; antes = (y in oscuro) } print n }')
[ "$lineas" -ge 1 ] && [ "$lineas" -le 6 ] ||
  fallo "el mensaje del nombre largo muestra $lineas líneas de texto, no el nombre cortado (${ancho_mensaje}x$alto_mensaje)"
aceptar_mensaje
titulo_es "$W" "Tablexo" || fallo "con el nombre largo la ventana empezó una partida"
terminar
echo "e2e argumento: bien"
