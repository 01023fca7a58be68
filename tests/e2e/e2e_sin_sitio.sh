#!/usr/bin/env bash
# The file dialogs under a limit on the program's address space, lowered
# while it runs (prlimit --pid), the limits measured from what it takes at
# that moment: with room for the program's own chooser but not for the
# desktop's (GTK), Guardar Como shows the program's own and saves; with room
# for neither, a box says in Spanish that the dialog cannot open, and the
# match goes on; once the limit is lifted, the desktop's dialog saves it.
# Usage: e2e_sin_sitio.sh <build dir>. Needs DISPLAY, a window manager, GTK 2
# and prlimit; tesseract reads the box where it is installed.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
source "$(dirname "$0")/pantalla.sh"
empezar_prueba "$@"
unset TABLEXO_DIALOGO_FLTK
command -v prlimit >/dev/null || fallo "falta prlimit (util-linux)"

es_de_gtk() { xprop -id "$1" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog; }
# The program's own process: lanzar starts it under timeout.
programa() { pgrep -P "$PID" | head -n1; }
# limitar <KiB over what it takes now | unlimited>: its limit on address
# space, the soft one only (raising a hard limit again takes a privilege the
# test may lack).
limitar() {
  local p kb
  p=$(programa)
  [ -n "$p" ] || fallo "no se encuentra el proceso del programa"
  if [ "$1" = unlimited ]; then
    prlimit --pid "$p" --as=unlimited:
  else
    kb=$(awk '/^VmSize:/ { print $2 }' "/proc/$p/status")
    prlimit --pid "$p" --as=$(((kb + $1) * 1024)):
  fi
}
UNA_JUGADA="01 01 00 01 02 00 00 00 02 00 00 00"   # a Connect 4 match, two moves, the first in column 2

arrancar
conecta4_aleatorio "$W"
esperar "el tablero" 15 tiene_fichas "$W" 0 0
soltar "$W" 2
esperar "la respuesta del ordenador" 15 tiene_fichas "$W" 1 1

# ---- room for the program's own chooser, not for GTK's dialog ----
contexto="100 MB libres"
limitar $((100 * 1024))
teclas "$W" alt+p c Return
esperar "el diálogo Guardar como" 15 hay_dialogo "Guardar como"
D=$(dialogo "Guardar como")
! es_de_gtk "$D" || fallo "se abrió el diálogo del escritorio, que no cabe"
escribir_en "$D" "poco"
esperar_fichero "$tmp/trabajo/poco.jt2" 24 15
[ "$(hex "$tmp/trabajo/poco.jt2" | cut -c1-35)" = "$UNA_JUGADA" ] || fallo "la partida guardada: $(hex "$tmp/trabajo/poco.jt2")"
esperar "el cierre del diálogo" 15 no_hay_dialogo "Guardar como"

# ---- room for neither: told, and the match goes on ----
contexto="1 MB libre"
limitar 1024
teclas "$W" alt+p c Return
esperar "el mensaje" 15 hay_mensaje
M=$(mensaje)
no_hay_dialogo "Guardar como" || fallo "se abrió un diálogo sin sitio para él"
if command -v tesseract >/dev/null; then
  texto=$(texto_de "$M")
  dice "$texto" "No se puede abrir el diálogo" || fallo "el mensaje no dice que el diálogo no se abre: «$texto»"
fi
aceptar "$M"
tiene_fichas "$W" 1 1 || fallo "la partida no sigue como estaba"

# ---- the limit lifted: the desktop's dialog saves the same match ----
contexto="sin límite"
limitar unlimited
teclas "$W" alt+p c Return
esperar "el diálogo Guardar como" 15 hay_dialogo "Guardar como"
D=$(dialogo "Guardar como")
es_de_gtk "$D" || fallo "el diálogo no es el del escritorio (¿falta GTK 2?)"
teclas "$D" ctrl+a
escribir_en "$D" "luego"
esperar_fichero "$tmp/trabajo/luego.jt2" 24 15
cmp -s "$tmp/trabajo/poco.jt2" "$tmp/trabajo/luego.jt2" || fallo "la partida guardada cambió: $(hex "$tmp/trabajo/luego.jt2")"
esperar "el cierre del diálogo" 15 no_hay_dialogo "Guardar como"
terminar teclas "$W" alt+s
echo "e2e sin sitio: bien"
