#!/usr/bin/env bash
# The main window asked to close while a file dialog is up, the desktop's
# (GTK) and the fallback (FLTK's chooser), by its close box in the window
# manager's frame or by WM_DELETE_WINDOW sent straight to it: the dialog stays
# until the person ends it, and then the close is carried out. A match saved
# in the dialog is written first; one loaded in it is replayed without its
# pauses and without a message; a cancelled dialog ends the program at once.
# A save that fails is told first: its box shows, and the window closes once
# the person has read it. Either way the program ends with code 0.
# Usage: e2e_cerrar_en_dialogo.sh <build dir> <cerrar_ventana program>.
# Needs DISPLAY, with a window manager, GTK 2 (libgtk2.0-0) and tesseract.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
source "$(dirname "$0")/pantalla.sh"
empezar_prueba "$@"
command -v tesseract >/dev/null || fallo "falta tesseract (tesseract-ocr, tesseract-ocr-spa)"

es_de_gtk() { xprop -id "$1" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog; }

# Connect 4, one exchange: loaded, its replay would end with "¡Su turno!".
partida_guardada corta.jt2 1 1 3 0 5 0
# A name that cannot be saved to: a link into a folder that does not exist.
ln -s "$tmp/no-existe/partida.jt2" roto.jt2

# Dialog | command | how the close is asked | how the dialog ends (cancelled,
# a name given, a name where the save fails).
casos=(
  "escritorio|Cargar|gestor|cancelar"
  "escritorio|Guardar como|directo|nombre"
  "escritorio|Cargar|directo|nombre"
  "escritorio|Guardar como|gestor|fallido"
  "fltk|Guardar como|gestor|cancelar"
  "fltk|Cargar|directo|nombre"
  "fltk|Guardar como|directo|nombre"
  "fltk|Guardar como|directo|fallido"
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
    repetir_hasta "el cierre del diálogo cancelado" 10 pulsar "$D" Escape -- no_visible "$D"
  elif [ "$fin" = fallido ]; then
    escribir_en "$D" roto
  elif [ "$orden" = Cargar ]; then
    escribir_en "$D" "$tmp/trabajo/corta.jt2"
  else
    escribir_en "$D" "caso$n"
  fi
  if [ "$fin" = fallido ]; then
    esperar "el mensaje de que no se ha guardado" 10 hay_mensaje
    M=$(mensaje)
    t=$(texto_de "$M")
    dice "$t" "No se ha podido guardar" || fallo "el mensaje dice: $t"
    aceptar "$M"
  fi
  final_sin_mensaje 8 "tras acabar el diálogo"
  [ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo"
  if [ "$orden" = "Guardar como" ] && [ "$fin" = nombre ]; then
    esperar_fichero "$tmp/trabajo/caso$n.jt2" 8 1
    [ "$(hex "$tmp/trabajo/caso$n.jt2")" = "01 01 00 01 00 00 00 00" ] ||
      fallo "la partida guardada: $(hex "$tmp/trabajo/caso$n.jt2")"
  fi
done
echo "e2e cerrar en diálogo: bien"
