#!/usr/bin/env bash
# A match saved through the desktop's dialog and loaded in another window:
# Connect 4 against the thorough opponent (Bajo, the computer first) with one
# exchange, saved under a name typed without extension (".jt2" is added) in
# the working folder where the dialog opens; the file holds the match's bytes.
# A second window loads it through Partida → Cargar, reached with Alt+P C C
# Enter ("Guardar &Como" and "&Cargar" share their key), replays it and says
# "¡Su turno!" in a box of its own; its board is the saved one.
# Usage: e2e_guardar_cargar.sh <build dir> <cerrar_ventana program>. Needs
# DISPLAY, with a window manager, and GTK 2 for the desktop's dialog.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

arrancar
conecta4_ordenador_abre "$W"
soltar "$W" "$columna"
esperar "la respuesta del ordenador" 15 tiene_fichas "$W" 1 2
jugado=$(tablero "$W")

teclas "$W" alt+p c Return
esperar "el diálogo Guardar como" 10 hay_dialogo "Guardar como"
escribir_en "$(dialogo "Guardar como")" "partida"
esperar_fichero "$tmp/trabajo/partida.jt2" 32
esperar "el cierre del diálogo" 10 no_hay_dialogo "Guardar como"
guardado=$(hex "$tmp/trabajo/partida.jt2")
read -r -a b <<<"$guardado"
[ "${b[*]:0:8}" = "01 02 02 02 03 00 00 00" ] || fallo "cabecera: $guardado"
[ "${b[16]}" = "0$columna" ] || fallo "la jugada de la persona no es la columna $columna: $guardado"
for k in 0 1 2; do
  [ "${b[*]:$((8 + 8 * k + 1)):7}" = "00 00 00 00 00 00 00" ] || fallo "jugada $k: $guardado"
done

otra_ventana "$W" "la segunda ventana"
W2=$NUEVA
cargar_en "$W2" "partida.jt2"
esperar "¡Su turno!" 20 hay_mensaje
M=$(mensaje | head -n1)
xprop -id "$M" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$W2")\$" || fallo "el mensaje no es de la segunda ventana"
aceptar "$M"
titulo_es "$W2" "Tablexo - Conecta 4" || fallo "título de la segunda ventana: $(xdotool getwindowname "$W2")"
mismo_tablero "$W2" "$jugado" || fallo "la partida cargada no coincide:
$(tablero "$W2")
$jugado"
terminar
echo "e2e guardar y cargar: bien"
