#!/usr/bin/env bash
# The desktop's own file dialog (GTK) in the installed program, also when the
# program is built with the sanitizers: Guardar Como through it writes the
# match, Cargar through it is cancelled, and the program ends with code 0 and
# nothing on standard error (but the sanitizers' account of what they were
# told to pass over). Under LeakSanitizer (scripts/test.sh gives it
# scripts/lsan.supp) this is where what GTK and GLib keep until the process
# ends would be reported as leaks of the program.
# Usage: e2e_dialogo_escritorio.sh <build dir>. Needs DISPLAY, a window
# manager and GTK 2 (libgtk2.0-0).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"
export NO_AT_BRIDGE=1          # no accessibility bus to look for in GTK's dialog
mkdir -p "$HOME/.local/share"  # where GTK keeps its recently used files
unset TABLEXO_DIALOGO_FLTK

es_de_gtk() { xprop -id "$1" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog; }
abrir_dialogo() { # <window> <keys of the command> <title>: the dialog's window
  teclas "$1" $2
  esperar "el diálogo $3" 15 hay_dialogo "$3"
  D=$(dialogo "$3")
  es_de_gtk "$D" || fallo "el diálogo $3 no es el del escritorio (¿falta GTK 2?)"
  xdotool windowfocus --sync "$D"
  sleep 0.5
}

timeout 120 "$prog" 2>"$tmp/error.txt" &
PID=$!
esperar "la ventana principal" 30 hay_ventana_principal
W=$(ventanas | head -n1)
conecta4_aleatorio "$W"
esperar "el tablero" 15 tiene_fichas "$W" 0 0

abrir_dialogo "$W" "alt+p c Return" "Guardar como"
xdotool type --delay 150 "escritorio"
xdotool key Return
esperar "la partida guardada" 15 test -s "$tmp/trabajo/escritorio.jt2"
esperar "el cierre del diálogo" 15 no_hay_dialogo "Guardar como"
[ "$(od -An -tx1 -v "$tmp/trabajo/escritorio.jt2" | tr -s ' \n' ' ')" = " 01 01 00 01 00 00 00 00 " ] ||
  fallo "la partida guardada: $(od -An -tx1 -v "$tmp/trabajo/escritorio.jt2")"

abrir_dialogo "$W" "alt+p c c Return" "Abrir"
xdotool key Escape
esperar "el cierre del diálogo" 15 no_hay_dialogo "Abrir"

teclas "$W" alt+s
codigo=0
wait "$PID" || codigo=$?
PID=""
[ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo: $(cat "$tmp/error.txt")"
# Nothing on standard error but LeakSanitizer's account of the leaks it was told to pass over.
grep -Evx -e '' -e '-+' -e 'Suppressions used:' -e ' +count +bytes +template' -e ' +[0-9]+ +[0-9]+ +[^ ]+' \
  "$tmp/error.txt" >"$tmp/otros.txt" || true
[ ! -s "$tmp/otros.txt" ] || fallo "el programa escribió en su salida de errores: $(head -c 2000 "$tmp/otros.txt")"
echo "e2e diálogo del escritorio: bien"
