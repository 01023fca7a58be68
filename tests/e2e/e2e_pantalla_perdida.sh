#!/usr/bin/env bash
# The X server ends under the installed program, on a display of the test's
# own: the program ends with code 1 and says so in one sentence in Spanish
# that names it and the display; the same once the desktop's dialog (GTK,
# which puts handlers of X errors of its own in place) has been opened and
# cancelled.
# Usage: e2e_pantalla_perdida.sh <build dir>. Starts its own displays; needs
# Xvfb, openbox and GTK 2 (libgtk2.0-0).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
build=$1
instalar
unset TABLEXO_DIALOGO_FLTK

# perdida <case> [<command run on the main window W first>]
perdida() {
  contexto=$1
  pantalla_propia 1280x1024
  arrancar
  [ -z "${2:-}" ] || "$2" "$W"
  local nombre=$DISPLAY
  kill "$SERVIDOR_PID"
  wait "$SERVIDOR_PID" 2>/dev/null || true
  unset DISPLAY   # its server is gone: no picture of the screen
  terminado 15
  kill "$WM_PID" 2>/dev/null || true
  wait "$WM_PID" 2>/dev/null || true
  [ "$codigo" -eq 1 ] || fallo "el programa terminó con $codigo"
  local frase="tablexo: se ha perdido la pantalla «$nombre»: el servidor gráfico ha terminado o ha cortado la conexión."
  [ "$(cat "$tmp/error.txt")" = "$frase" ] || fallo "el error estándar no es «$frase»: «$(cat "$tmp/error.txt")»"
}

perdida "sin GTK"
perdida "con GTK iniciado" gtk_abierto_y_cancelado
contexto=""
echo "pantalla perdida: bien"
