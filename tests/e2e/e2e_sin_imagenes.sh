#!/usr/bin/env bash
# A copy of the installed program with no pictures anywhere near it refuses
# to start: it says so in a message box and, once the box is dismissed, ends
# with code 1, naming the missing picture on its standard error.
# Usage: e2e_sin_imagenes.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

copia_suelta
lanzar "$suelto"
esperar "el mensaje de que faltan las imágenes" 10 hay_dialogo Tablexo
aceptar "$(dialogo Tablexo)"
terminado
[ "$codigo" -eq 1 ] || fallo "sin imágenes terminó con $codigo, no con 1"
grep -q 'fichaA.bmp' "$tmp/error.txt" || fallo "el error no nombra la imagen: $(cat "$tmp/error.txt")"
echo "e2e sin imágenes: bien"
