#!/usr/bin/env bash
# The menus at factors 2 and 3 against the same menus at factor 1, measured
# in the same run, on the same display: the bar's titles, the Jugador menu
# and its Concienzudo submenu, with their texts, borders and arrow, lie as at
# factor 1, times the factor, within a few pixels. Measured: where each
# title's text starts on the bar; each menu's size; where its items' texts
# start, left and top, and how far apart they lie; how far the widest text
# and the submenu's arrow end from the menu's right edge; the arrow's size.
# Usage: e2e_menus_a_escala.sh <build dir>. Starts its own display; needs
# Xvfb and openbox.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
build=$1
pantalla_propia 3840x2160
instalar

# tinta <ppm> <x0> <y0> <x1> <y1>: "x y" of each dark pixel (a text's or an
# arrow's) of the picture inside [x0, x1) x [y0, y1).
tinta() {
  pixeles oscuros 100 <"$1" |
    awk -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" '$1 >= x0 && $1 < x1 && $2 >= y0 && $2 < y1'
}

# tramos <column> <gap> < points: the runs of the values of that column (1
# for x, 2 for y) that lie closer than <gap> to each other, "first last" a line.
tramos() {
  awk -v c="$1" '{ print $c }' | sort -n -u |
    awk -v h="$2" 'NR == 1 { a = $1; b = $1; next } $1 - b >= h { print a, b; a = $1 } { b = $1 } END { if (NR) print a, b }'
}

# captura_de <ppm> <x> <y> <width> <height>: that part of the screen.
captura_de() { xwd -root -silent | pixeles recorte "$2" "$3" "$4" "$5" >"$1"; }

# ventana_en <x> <y>: "id x y width height" of the program's frameless
# window (an open menu) that holds that point of the screen.
ventana_en() {
  ventanas_nuevas "$W" | awk -v px="$1" -v py="$2" '$2 <= px && px < $2 + $4 && $3 <= py && py < $3 + $5' | head -n1
}
hay_ventana_en() { [ -n "$(ventana_en "$@")" ]; }
sin_menus() { [ -z "$(ventanas_nuevas "$W")" ]; }

# medir_menu <name> <ppm> <width> <height> <n>: the measures of an open
# menu at factor n, as medida[<name>.<measure>]; how many items it shows in
# bandas. False while it shows no text yet.
declare -A medida
medir_menu() {
  local nombre=$1 foto=$2 ancho=$3 alto=$4 n=$5 borde=$((3 * $5)) lineas primera segunda
  # Inside the border, whatever its width.
  tinta "$foto" "$borde" "$borde" $((ancho - borde)) $((alto - borde)) >"$tmp/tinta"
  [ -s "$tmp/tinta" ] || return 1
  # The items' bands of text; an access key's line below its text is of its band.
  mapfile -t lineas < <(tramos 2 $((4 * n)) <"$tmp/tinta")
  bandas=${#lineas[@]}
  [ "$bandas" -ge 2 ] || return 1
  medida[$nombre.ancho]=$ancho
  medida[$nombre.alto]=$alto
  read -r primera _ <<<"${lineas[0]}"
  medida[$nombre.arriba]=$primera
  read -r segunda _ <<<"${lineas[1]}"
  medida[$nombre.entre]=$((segunda - primera))
  medida[$nombre.izquierda]=$(tramos 1 1 <"$tmp/tinta" | head -n1 | cut -d' ' -f1)
  medida[$nombre.derecha]=$((ancho - $(tramos 1 1 <"$tmp/tinta" | tail -n1 | cut -d' ' -f2)))
}

# medir_flecha <name> <width> <n>: the arrow of the menu's second item, just
# measured: the last run of ink in its band, apart from the text.
medir_flecha() {
  local nombre=$1 ancho=$2 n=$3 x0 x1 y0 y1
  read -r y0 y1 < <(tramos 2 $((4 * n)) <"$tmp/tinta" | sed -n 2p)
  read -r x0 x1 < <(awk -v a="$y0" -v b="$y1" '$2 >= a && $2 <= b' "$tmp/tinta" | tramos 1 $((3 * n)) | tail -n1)
  read -r y0 y1 < <(awk -v a="$x0" -v b="$x1" '$1 >= a && $1 <= b' "$tmp/tinta" | tramos 2 $((3 * n)) | tail -n1)
  medida[$nombre.flecha_ancho]=$((x1 - x0 + 1))
  medida[$nombre.flecha_alto]=$((y1 - y0 + 1))
  medida[$nombre.flecha_derecha]=$((ancho - x1))
}

# menu_dibujado <name> <x> <y> <items>: the frameless window at that point of
# the screen shows that many items, measured; its place and size in vx, vy,
# vw, vh.
menu_dibujado() {
  local v
  v=$(ventana_en "$2" "$3")
  [ -n "$v" ] || return 1
  read -r _ vx vy vw vh <<<"$v"
  captura_de "$tmp/$1.ppm" "$vx" "$vy" "$vw" "$vh"
  medir_menu "$1" "$tmp/$1.ppm" "$vw" "$vh" "$n" && [ "$bandas" -eq "$4" ]
}

# barra_dibujada: the bar shows its five titles; their runs of ink in titulos.
barra_dibujada() {
  captura_de "$tmp/barra.ppm" "$x0" "$y0" "$ancho" $((ALTO_BARRA_MENU * n))
  tinta "$tmp/barra.ppm" $((3 * n)) $((3 * n)) $((ancho - 3 * n)) $(((ALTO_BARRA_MENU - 3) * n)) >"$tmp/tinta"
  mapfile -t titulos < <(tramos 1 $((8 * n)) <"$tmp/tinta")
  [ "${#titulos[@]}" -eq 5 ]
}

for n in 1 2 3; do
  contexto="factor $n"
  arrancar --escala=$n
  esperar "la ventana a factor $n" 10 tamano_es "$W" "$((363 * n)) $((356 * n))"
  read -r x0 y0 ancho _ < <(geometria "$W")

  # The bar: where each title's text starts, inside the bar's border.
  esperar "la barra con sus cinco títulos apartados" 10 barra_dibujada
  for i in 0 1 2 3 4; do medida[barra.titulo$i]=${titulos[$i]%% *}; done

  # Jugador, opened with a click on its title: its menu below the bar.
  xdotool mousemove $((x0 + medida[barra.titulo1] + 5 * n)) $((y0 + 12 * n)) click 1
  esperar "el menú Jugador con sus dos elementos" 10 menu_dibujado menu $((x0 + medida[barra.titulo1])) $((y0 + 30 * n)) 2
  read -r mx my mw mh <<<"$vx $vy $vw $vh"
  medir_flecha menu "$mw" "$n"
  medida[menu.x]=$((mx - x0))

  # Concienzudo's submenu, opened with the pointer on its item.
  sy=$((my + medida[menu.arriba] + medida[menu.entre] + 5 * n))
  xdotool mousemove $((mx + mw / 2)) "$sy"
  esperar "el submenú Concienzudo con sus tres elementos" 10 menu_dibujado submenu $((mx + mw + 10 * n)) "$sy" 3
  medida[submenu.x]=$((vx - x0))
  medida[submenu.y]=$((vy - my))

  xdotool key Escape Escape
  esperar "el cierre de los menús" 10 sin_menus
  terminar cerrar_con_el_gestor "$W"

  for clave in "${!medida[@]}"; do
    [[ $clave == *@* ]] || { medida[$clave@$n]=${medida[$clave]}; unset "medida[$clave]"; }
  done
done

# Every measure at factors 2 and 3 is the one at factor 1 times the factor,
# within a few pixels.
contexto=""
informe=""
mal=0
for clave in $(printf '%s\n' "${!medida[@]}" | sed -n 's/@1$//p' | sort); do
  uno=${medida[$clave@1]}
  for n in 2 3; do
    valor=${medida[$clave@$n]}
    diferencia=$((valor - n * uno))
    informe+="$clave: $uno a factor 1, $valor a factor $n (se esperaba $((n * uno)))"$'\n'
    [ "${diferencia#-}" -le $((n + 1)) ] || { mal=1; informe+="  ^ mal"$'\n'; }
  done
done
[ "$mal" -eq 0 ] || fallo "los menús no guardan sus proporciones:
$informe"
printf '%s' "$informe"
echo "e2e menús a escala: bien"
