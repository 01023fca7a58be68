#!/usr/bin/env bash
# The main window asked to close while a file dialog is up, the desktop's
# (GTK) and the fallback (FLTK's chooser), by its close box in the window
# manager's frame or by WM_DELETE_WINDOW sent straight to it: the dialog stays
# until the person ends it, and then the close is carried out. A match saved
# in the dialog is written first; one loaded in it is replayed without its
# pauses and without a message; a cancelled dialog ends the program at once.
# Either way the program ends with code 0.
# Usage: e2e_cerrar_en_dialogo.sh <build dir> <cerrar_ventana program>.
# Needs DISPLAY, with a window manager, and GTK 2 (libgtk2.0-0).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

es_de_gtk() { xprop -id "$1" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog; }

# Connect 4, one exchange: loaded, its replay would end with "¡Su turno!".
partida_guardada corta.jt2 1 1 3 0 5 0

# final_sin_mensaje <seconds>: waits for the program to end, failing if a
# message box shows meanwhile; then its exit code is in codigo.
final_sin_mensaje() {
  local fin=$((SECONDS + $1))
  while vivo; do
    no_hay_mensaje || fallo "un mensaje de la ventana cerrada"
    [ "$SECONDS" -lt "$fin" ] || fallo "el programa no terminó en $1 s tras acabar el diálogo"
    sleep 0.1
  done
  terminado
}

# Dialog | command | how the close is asked | how the dialog ends.
casos=(
  "escritorio|Cargar|gestor|cancelar"
  "escritorio|Guardar como|directo|nombre"
  "escritorio|Cargar|directo|nombre"
  "fltk|Guardar como|gestor|cancelar"
  "fltk|Cargar|directo|nombre"
  "fltk|Guardar como|directo|nombre"
)
n=0
for caso in "${casos[@]}"; do
  IFS='|' read -r de orden cierre fin <<<"$caso"
  contexto="$de, $orden, cierre $cierre, $fin"
  n=$((n + 1))
  if [ "$de" = fltk ]; then export TABLEXO_DIALOGO_FLTK=1; else unset TABLEXO_DIALOGO_FLTK; fi
  arrancar
  conecta4_aleatorio "$W"
  esperar "el tablero" 10 tiene_fichas "$W" 0 0
  if [ "$orden" = Cargar ]; then
    teclas "$W" alt+p c c Return
    titulo=Abrir
  else
    teclas "$W" alt+p c Return
    titulo="Guardar como"
  fi
  esperar "el diálogo $titulo" 15 hay_dialogo "$titulo"
  D=$(dialogo "$titulo")
  if [ "$de" = escritorio ]; then es_de_gtk "$D" || fallo "el diálogo no es el del escritorio (¿falta GTK 2?)"
  else ! es_de_gtk "$D" || fallo "el diálogo de reserva no se ha forzado"; fi

  if [ "$cierre" = gestor ]; then cerrar_con_el_gestor "$W"; else cerrar_directo "$W"; fi
  # GTK's dialog lets FLTK read its queue only after an event of its own:
  # the pointer moved over the dialog gives it some. (Nothing the program
  # shows tells that the close has been read, so only time can.)
  read -r dx dy da dh < <(geometria "$D")
  xdotool mousemove $((dx + da / 2)) $((dy + dh / 2)) sleep 0.3 mousemove $((dx + da / 3)) $((dy + dh / 3))
  sleep 1
  vivo || fallo "el programa terminó con el diálogo aún a la vista"
  es_visible "$D" || fallo "el diálogo se fue sin que nadie lo acabara"

  if [ "$fin" = cancelar ]; then
    enfocar "$D" Escape
    xdotool key Escape
  elif [ "$orden" = Cargar ]; then
    escribir_en "$D" "$tmp/trabajo/corta.jt2"
  else
    escribir_en "$D" "caso$n"
  fi
  final_sin_mensaje 8
  [ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"
  if [ "$orden" = "Guardar como" ] && [ "$fin" = nombre ]; then
    esperar_fichero "$tmp/trabajo/caso$n.jt2" 8 1
    [ "$(hex "$tmp/trabajo/caso$n.jt2")" = "01 01 00 01 00 00 00 00" ] ||
      fallo "la partida guardada: $(hex "$tmp/trabajo/caso$n.jt2")"
  fi
done
echo "e2e cerrar en diálogo: bien"
