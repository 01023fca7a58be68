#!/usr/bin/env bash
# A desktop of two monitors side by side, of different sizes (an Xorg server
# of its own with two dummy screens under Xinerama, and openbox), with the
# program's window on the second monitor and the mouse pointer parked on the
# first, where the window is not. Everything the window opens stays on its
# monitor, wholly, and nothing lands where no monitor shows:
# - a menu opened from the keyboard drops under its title, a submenu beside it;
# - a window that grows and fits keeps its place; one that does not fit moves
#   the least that makes it fit that same monitor;
# - Otra Ventana opens 30 pixels right of and below its opener, fitted to the
#   opener's monitor;
# - a message box is centred on its window, moved onto that monitor;
# - the program's own chooser opens over its window, on that monitor.
# The monitors, the frames and the sizes are read from the server in the same
# run.
# Usage: e2e_dos_monitores.sh <build dir> <first monitor> <second monitor>,
# each 1280x1024 or 1920x1080 (the first on the left).
set -euo pipefail
source "$(dirname "$0")/comun.sh"

trap 'limpiar; cerrar_pantalla' EXIT
abrir_pantalla xorg_de_dos_monitores "$2" "$3" || fallo "no se pudo abrir una pantalla de dos monitores con openbox"
empezar_prueba "$1"
export TABLEXO_DIALOGO_FLTK=1

# The monitors as Xinerama reports them: "x y width height" each.
mapfile -t monitores < <(xdpyinfo -ext XINERAMA |
  sed -n 's/^ *head #[0-9]*: \([0-9]*\)x\([0-9]*\) @ \([0-9]*\),\([0-9]*\)$/\3 \4 \1 \2/p')
[ "${#monitores[@]}" -eq 2 ] || fallo "el servidor no muestra dos monitores: ${monitores[*]}"
read -r m0x m0y m0w m0h <<<"${monitores[0]}"
read -r m1x m1y m1w m1h <<<"${monitores[1]}"
[ "$m1x" -eq $((m0x + m0w)) ] || fallo "los monitores no están uno junto a otro: ${monitores[*]}"
contexto="$2 a la izquierda, $3 a la derecha"

extension() { # <window>: "left right top bottom" of its frame
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r a b c d <<<"${e:-0,0,0,0}"
  echo "$a $b $c $d"
}
enmarcada() { [ "$(extension "$1")" != "0 0 0 0" ]; }

# en_monitor <x y width height> <monitor>: that part of the screen lies wholly on the monitor.
en_monitor() {
  local x y w h mx my mw mh
  read -r x y w h <<<"$1"
  read -r mx my mw mh <<<"${monitores[$2]}"
  [ "$x" -ge "$mx" ] && [ "$y" -ge "$my" ] && [ $((x + w)) -le $((mx + mw)) ] && [ $((y + h)) -le $((my + mh)) ]
}
# con_marco <window>: "x y width height" of the window with its frame.
con_marco() {
  local x y w h i d a b
  read -r x y w h < <(geometria "$1")
  read -r i d a b < <(extension "$1")
  echo "$((x - i)) $((y - a)) $((w + i + d)) $((h + a + b))"
}
ventana_en_monitor() { en_monitor "$(con_marco "$1")" "$2"; }   # <window> <monitor>
esta_en() { [ "$(geometria "$1" | cut -d' ' -f1-2)" = "$2" ]; } # <window> "x y"

# mover <window> <x> <y>: its client area to (x, y), through the window manager.
mover() {
  local i d a b
  read -r i d a b < <(extension "$1")
  xdotool windowmove "$1" "$2" "$3"
  # openbox takes the frame's corner from xdotool; whichever it takes, the client area ends up here or beside it.
  hasta 10 esta_en "$1" "$2 $3" && return 0
  xdotool windowmove "$1" "$(($2 - i))" "$(($3 - a))"
  esperar "la ventana en ($2, $3)" 10 esta_en "$1" "$2 $3"
}
puntero_en_el_primero() { xdotool mousemove $((m0x + m0w / 2)) $((m0y + m0h / 2)); }

# The menus the window has open: "id x y width height" each; the open title
# that FLTK draws over the bar is among them.
menus() { ventanas_nuevas "$W"; }
hay_menus() { [ "$(menus | wc -l)" -ge "$1" ]; }
sin_menus() { [ -z "$(menus)" ]; }
# menus_en_su_monitor <keys> <how many windows> <what>: opens them from the
# keyboard and checks that every one lies on the window's monitor; the
# lowest-left one (the menu below the title) starts under the window's bar.
menus_en_su_monitor() {
  local teclas_menu=$1 cuantos=$2 que=$3 id x y w h wx wy ww wh
  # shellcheck disable=SC2086
  teclas "$W" $teclas_menu
  esperar "$que" 10 hay_menus "$cuantos"
  read -r wx wy ww wh < <(geometria "$W")
  while read -r id x y w h; do
    en_monitor "$x $y $w $h" 1 || fallo "$que: un menú fuera del monitor de su ventana, en $x,$y ${w}x$h ($(menus | tr '\n' ';'))"
    [ "$x" -ge "$wx" ] && [ "$x" -lt $((wx + ww)) ] && [ "$y" -ge "$wy" ] && [ "$y" -lt $((wy + wh)) ] ||
      fallo "$que: un menú lejos de su ventana ($wx,$wy ${ww}x$wh), en $x,$y ${w}x$h"
  done < <(menus)
  teclas "$W" Escape Escape Escape
  esperar "el cierre de $que" 10 sin_menus
}

# ---- the window, moved to the second monitor ----
puntero_en_el_primero
arrancar
esperar "el marco de la ventana" 10 enmarcada "$W"
ventana_en_monitor "$W" 0 || fallo "la ventana principal no empieza en el primer monitor: $(con_marco "$W")"
x1=$((m1x + 100)) y1=$((m1y + 100))
mover "$W" "$x1" "$y1"
puntero_en_el_primero

menus_en_su_monitor "alt+p" 2 "el menú Partida"
menus_en_su_monitor "alt+u Down Down Right" 3 "el submenú Concienzudo"

# A window that grows and fits keeps its place.
conecta4_aleatorio "$W"
esperar "el tamaño de Conecta 4" 10 tamano_es "$W" "400 375"
esta_en "$W" "$x1 $y1" || fallo "la ventana que crece y cabe se movió: $(geometria "$W")"

# Otra Ventana, 30 pixels right of and below its opener.
otra_ventana "$W"
esperar "la otra ventana junto a la suya" 10 esta_en "$NUEVA" "$((x1 + 30)) $((y1 + 30))"
pedir_cierre "$NUEVA"
esperar "el cierre de la otra ventana" 10 no_visible "$NUEVA"

# ---- in the second monitor's bottom-right corner ----
read -r _ _ ancho alto < <(geometria "$W")
read -r i d a b < <(extension "$W")
x2=$((m1x + m1w - ancho - d - 5)) y2=$((m1y + m1h - alto - b - 5))
mover "$W" "$x2" "$y2"
puntero_en_el_primero
# Below it no monitor shows anything when the second is the shorter: the menu
# goes up, not down there.
menus_en_su_monitor "alt+p" 2 "el menú Partida en la esquina"

# A window that grows past the monitor's edge moves the least that makes it
# fit: flush with the corner, on the same monitor.
teclas "$W" alt+j t
teclas "$W" alt+p i u
esperar "el título de Tres en Raya" 10 titulo_es "$W" "Tablexo - Tres en Raya"
read -r _ _ ancho3 alto3 < <(geometria "$W")
[ "$ancho3" -gt "$ancho" ] && [ "$alto3" -gt "$alto" ] || fallo "Tres en Raya no es mayor que Conecta 4: ${ancho3}x$alto3"
esperado="$((m1x + m1w - d - ancho3)) $((m1y + m1h - b - alto3))"
esperar "la ventana que creció, en la esquina de su monitor ($esperado)" 10 esta_en "$W" "$esperado"

# Otra Ventana from the corner: fitted to the opener's monitor.
otra_ventana "$W"
esperar "la otra ventana en el monitor de la suya" 10 ventana_en_monitor "$NUEVA" 1

# Its message box (no game chosen in it): centred on it, on its monitor.
puntero_en_el_primero
teclas "$NUEVA" alt+p i u
esperar "el mensaje de la otra ventana" 10 hay_mensaje
m=$(mensaje)
esperar "el mensaje en el monitor de su ventana" 10 ventana_en_monitor "$m" 1
aceptar "$m"
pedir_cierre "$NUEVA"
esperar "el cierre de la otra ventana" 10 no_visible "$NUEVA"

# The program's own chooser, over its window, on that monitor.
puntero_en_el_primero
teclas "$W" alt+p c Return
esperar "el diálogo Guardar como" 10 hay_dialogo "Guardar como"
d=$(dialogo "Guardar como")
esperar "el diálogo Guardar como en el monitor de su ventana" 10 ventana_en_monitor "$d" 1
teclas "$d" Escape
esperar "el cierre del diálogo" 10 no_hay_dialogo "Guardar como"

terminar
sin_otros_errores
echo "e2e dos monitores ($contexto): bien"
