#!/usr/bin/env bash
# A click made while the computer pauses before showing its reply is not
# played: in Connect 4 against the thorough opponent (Bajo, the computer
# first), the person drops a piece, clicks another column during the pause,
# and only the first piece is on the board, in its column, beside the
# computer's two.
# Usage: e2e_pausa.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

arrancar
conecta4_ordenador_abre "$W"
otra=$(((columna + 4) % 8))
soltar "$W" "$columna"
# The time is what is tested: the second click falls 0.4 s into the
# computer's 1 s pause.
sleep 0.4
soltar "$W" "$otra"
respondio() { [ "$(fichas "$W" B)" -ge 2 ]; }
esperar "la respuesta del ordenador" 15 respondio
# Had the second click been kept, the program would have played it as soon as
# the reply showed, before handling anything sent afterwards.
atendido "$W" "otra ventana tras la respuesta (¿siguió jugando el clic hecho durante la pausa?)"
esperar "el tablero a la vista" 10 tablero_legible "$W"
tiene_fichas "$W" 1 2 || fallo "se jugó el clic hecho durante la pausa:
$(tablero "$W")"
[ "$(tablero "$W" | tail -n1 | cut -c$((columna + 1)))" = "A" ] || fallo "la ficha no cayó en la columna $columna:
$(tablero "$W")"
terminar
echo "e2e pausa: bien"
