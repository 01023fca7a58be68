#!/usr/bin/env bash
# The save dialog typed into at a person's speed, once in the desktop's own
# dialog (GTK) and once in the program's fallback (FLTK's chooser, forced with
# TABLEXO_DIALOGO_FLTK=1): a bare name, a path relative to the folder shown,
# an absolute path and "~/" each give the right file with the match's bytes,
# ".jt2" added where it was not typed, and each dialog opens in the folder of
# the last file chosen proposing its name, which Return alone saves to again
# (typed names replace it). A save into a missing folder is told in a message box
# that lies wholly on the screen, centred on its window and a dialog of that
# window for the window manager, and the next dialog opens where the one
# before that save did. Cargar opens a file without extension that exists
# under the name chosen, and proposes the match loaded last: Return alone
# loads it again.
# Usage: e2e_dialogos.sh <build dir> [<cerrar_ventana program>]. Needs DISPLAY,
# with a window manager.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"

# The dialog that shows must be the one under test: GTK's names its role.
es_de_gtk() { xprop -id "$1" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog; }
comprobar_dialogo() {
  if [ "$de" = escritorio ]; then es_de_gtk "$1" || fallo "el diálogo no es el del escritorio (¿falta GTK 2?)"
  else ! es_de_gtk "$1" || fallo "el diálogo de reserva no se ha forzado"; fi
}

guardar_como() { # <window> [<name typed over the one proposed>]
  local d
  teclas "$1" alt+p c Return
  esperar "el diálogo Guardar como" 10 hay_dialogo "Guardar como"
  d=$(dialogo "Guardar como")
  comprobar_dialogo "$d"
  if [ $# -gt 1 ]; then
    teclas "$d" ctrl+a   # GTK selects the proposed name but for its extension
    escribir_en "$d" "$2"
  else
    teclas "$d" Return
  fi
  esperar "el cierre del diálogo" 10 no_hay_dialogo "Guardar como"
}

for de in escritorio fltk; do
  contexto="diálogo $de"
  d=$tmp/$de
  mkdir -p "$d/trabajo/sub" "$d/lejos"
  cd "$d/trabajo"
  if [ "$de" = fltk ]; then export TABLEXO_DIALOGO_FLTK=1; else unset TABLEXO_DIALOGO_FLTK; fi
  arrancar
  # A Connect 4 match with one exchange: the person in column 2.
  conecta4_aleatorio "$W"
  esperar "el tablero" 10 tiene_fichas "$W" 0 0
  soltar "$W" 2
  esperar "la respuesta del ordenador" 15 tiene_fichas "$W" 1 1

  # Name typed -> file it must give, in order: each dialog opens where the last file went.
  casos=(
    "uno|$d/trabajo/uno.jt2"
    "sub/dos|$d/trabajo/sub/dos.jt2"
    "../tres.jt2|$d/trabajo/tres.jt2"
    "$d/lejos/cuatro|$d/lejos/cuatro.jt2"
    "~/cinco-$de|$HOME/cinco-$de.jt2"
  )
  primero=""
  for caso in "${casos[@]}"; do
    nombre=${caso%%|*}
    fichero=${caso#*|}
    guardar_como "$W" "$nombre"
    esperar_fichero "$fichero" 24
    if [ -z "$primero" ]; then
      primero=$fichero
      read -r -a b <<<"$(hex "$fichero")"
      [ "${b[*]:0:16}" = "01 01 00 01 02 00 00 00 02 00 00 00 00 00 00 00" ] || fallo "$fichero: ${b[*]}"
    fi
    cmp -s "$primero" "$fichero" || fallo "$fichero no guarda la partida: $(hex "$fichero")"
  done
  # The next dialog proposes the last name, in its folder: Return alone saves there again.
  rm "$fichero"
  guardar_como "$W"
  esperar_fichero "$fichero" 24

  if [ "$de" = fltk ]; then
    # A long path into a missing folder: the message wraps and fits, centred on its window.
    largo=$d/no-existe/una-carpeta-con-un-nombre-muy-largo-que-nadie-ha-creado/y-otra-mas-dentro-de-ella/partida
    guardar_como "$W" "$largo"
    esperar "el mensaje del fallo" 10 hay_mensaje
    M=$(mensaje | head -n1)
    dentro_de_la_pantalla "$M" || fallo "el mensaje se sale de la pantalla: $(geometria "$M")"
    read -r mx my ma mh < <(geometria "$M")
    read -r wx wy wa wh < <(geometria "$W")
    [ "$ma" -le 600 ] || fallo "el mensaje mide $ma píxeles de ancho"
    dx=$(((mx + ma / 2) - (wx + wa / 2)))
    dy=$(((my + mh / 2) - (wy + wh / 2)))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fallo "el mensaje no está centrado en su ventana: $dx, $dy"
    dialogo_de "$M" "$W" "el mensaje"
    aceptar "$M"
    # A folder where nothing could be saved does not become the dialogs'
    # folder: the next one opens where the one before the failed save did.
    guardar_como "$W" "siete"
    esperar_fichero "$HOME/siete.jt2" 24
  fi

  # Cargar a file without extension that exists as chosen: it opens as it is, ".jt2" is not added.
  bytes 01 01 00 01 02 00 00 00 06 00 00 00 00 00 00 00 07 00 00 00 00 00 00 00 >"$d/lejos/sin-extension"
  teclas "$W" alt+p c c Return
  esperar "el diálogo Abrir" 10 hay_dialogo "Abrir"
  D=$(dialogo "Abrir")
  comprobar_dialogo "$D"
  escribir_en "$D" "$d/lejos/sin-extension"
  esperar "el cierre del diálogo Abrir" 10 no_hay_dialogo "Abrir"
  esperar "el mensaje tras cargar sin-extension" 15 hay_mensaje
  aceptar "$(mensaje | head -n1)"
  [ "$(tablero "$W" | tail -n1)" = "......AB" ] || fallo "sin-extension no se cargó:
$(tablero "$W")"

  # Cargar proposes the match loaded last, in its folder: Return alone loads
  # it again, not alfa.jt2, the first match of that folder.
  partida_guardada "$d/lejos/alfa.jt2" 1 1
  partida_guardada "$d/lejos/beta.jt2" 1 1
  partida_guardada "$d/lejos/zeta.jt2" 1 1 3 0 5 0
  teclas "$W" alt+p c c Return
  esperar "el diálogo Abrir" 10 hay_dialogo "Abrir"
  D=$(dialogo "Abrir")
  # The name proposed is selected: GTK's field for a typed path opens
  # holding it, and a path typed goes in before it; Ctrl+A first, as GTK's
  # own selection of a file asks of a person.
  if [ "$de" = escritorio ]; then teclas "$D" ctrl+l ctrl+a; else teclas "$D" ctrl+a; fi
  escribir_en "$D" "$d/lejos/zeta.jt2"
  esperar "el cierre del diálogo Abrir" 10 no_hay_dialogo "Abrir"
  esperar "el mensaje tras cargar zeta.jt2" 15 hay_mensaje
  aceptar "$(mensaje | head -n1)"
  [ "$(tablero "$W" | tail -n1)" = "...A.B.." ] || fallo "zeta.jt2 no se cargó:
$(tablero "$W")"
  conecta4_aleatorio "$W"
  esperar "el tablero vacío" 10 tiene_fichas "$W" 0 0
  teclas "$W" alt+p c c Return
  esperar "el diálogo Abrir" 10 hay_dialogo "Abrir"
  D=$(dialogo "Abrir")
  comprobar_dialogo "$D"
  # Return until the dialog goes: one that comes before it has the focus is lost.
  r=1
  for intento in 1 2 3; do
    enfocar "$D" Return
    xdotool key Return
    r=0
    hasta 5 no_hay_dialogo "Abrir" || r=$?
    [ "$r" -eq 1 ] || break
  done
  no_llego "$r" "el cierre del diálogo Abrir con Return" 15
  esperar "el mensaje tras cargar lo propuesto" 15 hay_mensaje
  aceptar "$(mensaje | head -n1)"
  [ "$(tablero "$W" | tail -n1)" = "...A.B.." ] || fallo "Cargar no propuso zeta.jt2:
$(tablero "$W")"

  terminar teclas "$W" alt+s
  echo "e2e diálogos: $de bien"
done
echo "e2e diálogos: bien"
