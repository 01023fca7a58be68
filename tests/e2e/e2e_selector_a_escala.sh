#!/usr/bin/env bash
# FLTK's chooser, the program's fallback, at factors 1, 2 and 3 on a display
# of its own: forced at factor 1, where the desktop's dialog would show, and
# the program's own choice at 2 and 3, where the desktop's dialog (GTK 2)
# would keep its icons, check boxes and scroll bars at factor 1. It opens centred over its window, a dialog of it for the window
# manager. A line tells the folder it shows, a long path by its end; its name
# field never shows the folder's path: it is empty at first, then holds the
# name chosen last, which Return alone takes. Its box for a new folder's name
# and its box for the favourite folders open centred over it, and at factor 2
# are n times as large as at factor 1, measured in the same run, as the
# chooser, the icon of its button for a new folder, the arrow of its filter's
# list, the scroll bar of its list of files and the strip of the clickable
# path above its name field are; the list that filter opens is n times as
# high, and the lines of the favourites' triangle n times as wide. A new folder is made and the chooser goes into it, with the
# keyboard back in the name field; a name that cannot be made a folder is
# told in a message box.
# Usage: e2e_selector_a_escala.sh <build dir>. Starts its own display; needs
# Xvfb, openbox and tesseract.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
source "$(dirname "$0")/pantalla.sh"
build=$1
command -v tesseract >/dev/null || fallo "falta tesseract (tesseract-ocr, tesseract-ocr-spa)"
pantalla_propia 3840x2160
instalar

# se_lee <window> <word>: the window's text, read into texto, holds the word.
se_lee() {
  texto=$(texto_de "$1")
  dice "$texto" "$2"
}

# franja <window> <top> <height>: what the OCR reads on the rows of the
# window from top down, that high (in its units at factor 1), as one line.
franja() {
  local x y a h
  read -r x y a h < <(geometria "$1")
  xwd -root -silent | pixeles recorte "$x" $((y + n * $2)) "$a" $((n * $3)) | pixeles gris |
    pixeles ampliar 3 >"$tmp/franja.ppm"
  tesseract "$tmp/franja.ppm" - -l spa+eng --psm 7 2>/dev/null | tr -s ' \n' ' '
}
# The chooser's line that tells its folder, and its name field, under the
# row of its filter and buttons.
linea_dice() { # <word>: the folder line, read into linea, holds the word
  linea=$(franja "$D" 40 25)
  dice "$linea" "$1"
}
nombre_del_selector() { franja "$D" 325 35; }

# icono_carpeta_nueva: "width height" of what is drawn inside the button for
# a new folder, at the top right of the chooser (25 x 25 at 455, 10 at
# factor 1), its face and edges left out: the icon.
icono_carpeta_nueva() {
  local x y _
  read -r x y _ < <(geometria "$D")
  xwd -root -silent | pixeles recorte $((x + 458 * n)) $((y + 13 * n)) $((19 * n)) $((19 * n)) | pixeles contenido 10
}

# flecha_del_filtro: "width height" of what is drawn inside the box of the
# arrow at the right end of the filter's list (the list ends at 280 and lies
# from 10 to 35 at factor 1, the box 20 x 21 inside its frame of 2), its face
# and edges left out: the arrow.
flecha_del_filtro() {
  local x y _
  read -r x y _ < <(geometria "$D")
  xwd -root -silent | pixeles recorte $((x + 261 * n)) $((y + 15 * n)) $((14 * n)) $((15 * n)) | pixeles contenido 10
}

# barra_de_la_lista: "width height" of what is drawn on a strip 10 high
# across the right end of the list of files (from 400 to 478, its edge, at
# factor 1, on the rows from 195, where the names are short), the list's
# white left out: its scroll bar, and the list's frame.
barra_de_la_lista() {
  local x y _
  read -r x y _ < <(geometria "$D")
  xwd -root -silent | pixeles recorte $((x + 400 * n)) $((y + 195 * n)) $((78 * n)) $((10 * n)) | pixeles contenido 10
}

# ruta_pulsable: "width height" of what is drawn on the rows from 318 to 334
# at factor 1, above the text of the name field (from 115 to 480, the strip
# of its clickable path from 325 to 335), on its right, where the strip has
# no buttons: the strip.
ruta_pulsable() {
  local x y _
  read -r x y _ < <(geometria "$D")
  xwd -root -silent | pixeles recorte $((x + 400 * n)) $((y + 318 * n)) $((70 * n)) $((16 * n)) | pixeles contenido 10
}

# triangulo_de_favoritos: how many pixels are darker than the chooser's face
# at the right end of the favourites' button (from 290 to 445, 10 to 35 at
# factor 1; its frame left out): the dark line of its triangle.
triangulo_de_favoritos() {
  local x y _
  read -r x y _ < <(geometria "$D")
  xwd -root -silent | pixeles recorte $((x + 420 * n)) $((y + 13 * n)) $((22 * n)) $((19 * n)) | pixeles oscuros 220 | wc -l
}

# A menu of the program is open: a window of its own, without a frame; its
# size in menu_abierto.
hay_menu_abierto() {
  menu_abierto=$(ventanas_nuevas "$W" | head -n1 | cut -d' ' -f4-)
  [ -n "$menu_abierto" ]
}
no_hay_menu_abierto() { ! hay_menu_abierto; }

# abrir_guardar: Partida → Guardar Como; sets D to the chooser.
abrir_guardar() {
  teclas "$W" alt+p c Return
  esperar "el diálogo Guardar como" 10 hay_dialogo "Guardar como"
  D=$(dialogo "Guardar como")
}

# pulsar_en_selector <x> <y>: a click at that point of the chooser, in its units at factor 1.
pulsar_en_selector() {
  local x y _
  read -r x y _ < <(geometria "$D")
  xdotool mousemove $((x + n * $1)) $((y + n * $2)) click 1
}

# The chooser's buttons for a new folder and for the favourites, at the top
# right of its 490 x 380 window at factor 1.
carpeta_nueva() {
  pulsar_en_selector 467 22
  esperar "la caja de la carpeta nueva" 10 hay_dialogo "Carpeta nueva"
  C=$(dialogo "Carpeta nueva")
}

es_de_gtk() { xprop -id "$1" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog; }

declare -A tamano
alto_del_filtro=()
oscuros_del_triangulo=()
en_letras=(cero uno dos tres)
for n in 1 2 3; do
  contexto="factor $n"
  if [ "$n" -eq 1 ]; then export TABLEXO_DIALOGO_FLTK=1; else unset TABLEXO_DIALOGO_FLTK; fi
  arrancar --escala=$n
  # More matches than the list of files shows at once: it has a scroll bar.
  for i in $(seq 30); do : >"$tmp/trabajo/partida-$i.jt2"; done
  conecta4_aleatorio "$W"
  esperar "el título de Conecta 4" 10 titulo_es "$W" "Tablexo - Conecta 4"
  esperar "el tamaño de Conecta 4" 10 tamano_es "$W" "$((400 * n)) $((375 * n))"

  abrir_guardar
  ! es_de_gtk "$D" || fallo "se abrió el diálogo del escritorio"
  esperar "el selector sobre su ventana" 10 centrada_sobre "$D" "$W"
  dialogo_de "$D" "$W" "el selector"
  tamano[selector@$n]=$(geometria "$D" | cut -d' ' -f3-)
  esperar "el selector dibujado" 15 se_lee "$D" "Mostrar"
  tamano[icono@$n]=$(icono_carpeta_nueva)
  tamano[flecha@$n]=$(flecha_del_filtro)
  tamano[barra@$n]=$(barra_de_la_lista)
  tamano[ruta@$n]=$(ruta_pulsable)
  oscuros_del_triangulo[n]=$(triangulo_de_favoritos)
  esperar "la línea de la carpeta" 10 linea_dice "trabajo"
  dice "$linea" "Carpeta:" || fallo "la línea de la carpeta dice: $linea"
  ! dice "$(nombre_del_selector)" "trabajo" || fallo "el nombre muestra la carpeta: $(nombre_del_selector)"
  escribir_en "$D" "uno"
  esperar "el cierre del selector" 10 no_hay_dialogo "Guardar como"
  esperar_fichero "$tmp/trabajo/uno.jt2" 8
  rm "$tmp/trabajo/uno.jt2"

  # The name chosen last, proposed in its folder: Return alone takes it.
  abrir_guardar
  teclas "$D" Return
  esperar "el cierre del selector" 10 no_hay_dialogo "Guardar como"
  esperar_fichero "$tmp/trabajo/uno.jt2" 8

  abrir_guardar
  # The filter's list, opened with a click: its three items below one
  # another, as high as the list's items are at the factor.
  pulsar_en_selector 170 21
  esperar "la lista del filtro" 10 hay_menu_abierto
  alto_del_filtro[n]=${menu_abierto#* }
  xdotool key Escape
  esperar "el cierre de la lista del filtro" 10 no_hay_menu_abierto
  # Favoritos, then its second item, Organizar favoritos.
  pulsar_en_selector 370 22
  esperar "el menú de los favoritos" 10 hay_menu_abierto
  xdotool key Down Down Return
  esperar "la caja de los favoritos" 10 hay_dialogo "Organizar favoritos"
  F=$(dialogo "Organizar favoritos")
  esperar "la caja de los favoritos sobre el selector" 10 centrada_sobre "$F" "$D"
  tamano[favoritos@$n]=$(geometria "$F" | cut -d' ' -f3-)
  repetir_hasta "el cierre de los favoritos" 10 pulsar "$F" Escape -- no_hay_dialogo "Organizar favoritos"

  # A file's name cannot become a folder's: the reason in a box.
  carpeta_nueva
  esperar "la caja sobre el selector" 10 centrada_sobre "$C" "$D"
  dialogo_de "$C" "$D" "la caja de la carpeta nueva"
  tamano[carpeta@$n]=$(geometria "$C" | cut -d' ' -f3-)
  escribir_en "$C" "uno.jt2"
  esperar "el mensaje de la carpeta que no se crea" 10 hay_mensaje
  aceptar "$(mensaje | head -n1)"
  [ -f "$tmp/trabajo/uno.jt2" ] || fallo "uno.jt2 ya no es un fichero"
  # A new folder, which the chooser then shows, and says so (named in
  # letters, which the OCR does not mistake as it does a 1 and an l).
  nueva=nueva-${en_letras[n]}
  carpeta_nueva
  escribir_en "$C" "$nueva"
  esperar "la carpeta nueva" 10 test -d "$tmp/trabajo/$nueva"
  esperar "el cierre de la caja" 10 no_hay_dialogo "Carpeta nueva"
  esperar "la carpeta nueva en su línea" 10 linea_dice "$nueva"
  # The keyboard is back in the name field: a path typed at once goes into
  # that folder, whose path, too long for the line, shows its end.
  largo=una-carpeta-de-nombre-largo/y-otra-mas-de-nombre-largo/final-del-camino
  mkdir -p "$tmp/trabajo/$nueva/$largo"
  teclas "$D" ctrl+a
  escribir_en "$D" "$largo"
  esperar "la carpeta larga en su línea" 10 linea_dice "final-del-camino"
  escribir_en "$D" "dentro"
  esperar "el cierre del selector" 10 no_hay_dialogo "Guardar como"
  esperar_fichero "$tmp/trabajo/$nueva/$largo/dentro.jt2" 8
  terminar cerrar_con_el_gestor "$W"
done

# n times as large at factor n, within a few pixels: the boxes, the icon of
# the button for a new folder, the arrow of the filter's list, the scroll bar
# of the list of files and the strip of the clickable path; the list the
# filter opens n times as high (its width is the filter's). The triangle's
# dark line n times as long and n times as wide: n * n times as many pixels,
# give or take what its ends and its corner add.
contexto=""
for n in 2 3; do
  margen=$((n + 1))
  for caja in selector carpeta favoritos icono flecha barra ruta; do
    read -r a1 h1 <<<"${tamano[$caja@1]}"
    read -r an hn <<<"${tamano[$caja@$n]}"
    da=$((an - n * a1)) dh=$((hn - n * h1))
    [ "${da#-}" -le "$margen" ] && [ "${dh#-}" -le "$margen" ] ||
      fallo "$caja mide $a1 x $h1 a factor 1 y $an x $hn a factor $n"
  done
  dh=$((alto_del_filtro[n] - n * alto_del_filtro[1]))
  [ "${dh#-}" -le "$margen" ] ||
    fallo "la lista del filtro mide ${alto_del_filtro[1]} de alto a factor 1 y ${alto_del_filtro[n]} a factor $n"
  t1=${oscuros_del_triangulo[1]} tn=${oscuros_del_triangulo[n]}
  [ "$t1" -gt 0 ] && [ $((4 * tn)) -ge $((3 * n * n * t1)) ] && [ $((2 * tn)) -le $((3 * n * n * t1)) ] ||
    fallo "el triángulo de los favoritos tiene $t1 píxeles oscuros a factor 1 y $tn a factor $n"
done
echo "e2e selector a escala: bien"
