#!/usr/bin/env bash
# The desktop's own file dialog (GTK) in the installed program, also when the
# program is built with the sanitizers: Guardar Como through it opens over its
# window and writes the match, Cargar through it is cancelled, and the program ends with code 0 and
# nothing on standard error but the sanitizers' account of what they were
# told to pass over. Under LeakSanitizer (scripts/test.sh gives it
# scripts/lsan.supp) this is where what GTK and GLib keep until the process
# ends would be reported as leaks of the program.
# Usage: e2e_dialogo_escritorio.sh <build dir>. Needs DISPLAY, a window
# manager and GTK 2 (libgtk2.0-0).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"
unset TABLEXO_DIALOGO_FLTK

es_de_gtk() { xprop -id "$1" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog; }
abrir_dialogo() { # <window> <keys of the command> <title>: sets D to the dialog
  teclas "$1" $2
  esperar "el diálogo $3" 15 hay_dialogo "$3"
  D=$(dialogo "$3")
  es_de_gtk "$D" || fallo "el diálogo $3 no es el del escritorio (¿falta GTK 2?)"
}

arrancar
conecta4_aleatorio "$W"
esperar "el tablero" 15 tiene_fichas "$W" 0 0

# The window moved up and to the left: the dialog opens over it, as the
# window manager places a dialog that stands for it, not in the middle of the
# screen (the window manager lays its own frame out, hence the room).
xdotool windowmove "$W" 240 160
esta_en() { [ "$(geometria "$1" | cut -d' ' -f1-2)" = "$2" ]; }
esperar "la ventana en su sitio" 10 esta_en "$W" "240 160"
abrir_dialogo "$W" "alt+p c Return" "Guardar como"
esperar "el diálogo sobre su ventana" 10 centrada_sobre "$D" "$W" 25
escribir_en "$D" "escritorio"
esperar_fichero "$tmp/trabajo/escritorio.jt2" 8 15
[ "$(hex "$tmp/trabajo/escritorio.jt2")" = "01 01 00 01 00 00 00 00" ] ||
  fallo "la partida guardada: $(hex "$tmp/trabajo/escritorio.jt2")"
esperar "el cierre del diálogo" 15 no_hay_dialogo "Guardar como"

abrir_dialogo "$W" "alt+p c c Return" "Abrir"
repetir_hasta "el cierre del diálogo" 15 pulsar "$D" Escape -- no_hay_dialogo "Abrir"

terminar teclas "$W" alt+s
sin_otros_errores
echo "e2e diálogo del escritorio: bien"
