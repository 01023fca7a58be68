#!/usr/bin/env bash
# FLTK's chooser, the program's fallback, at factors 1 and 2 on a display of
# its own. It opens centred over its window, a dialog of it for the window
# manager. Its name field never shows the
# folder's path: it is empty at first, then holds the name chosen last,
# which Return alone takes. Its box for a new folder's name and its box for
# the favourite folders open centred over it, and at factor 2 are twice as
# large as at factor 1, measured in the same run, as the chooser is. A new
# folder is made and the chooser goes into it; a name that cannot be made a
# folder is told in a message box.
# Usage: e2e_selector_a_escala.sh <build dir>. Starts its own display; needs
# Xvfb, openbox and tesseract.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
source "$(dirname "$0")/pantalla.sh"
build=$1
command -v tesseract >/dev/null || fallo "falta tesseract (tesseract-ocr, tesseract-ocr-spa)"
pantalla_propia 3840x2160
instalar
export TABLEXO_DIALOGO_FLTK=1

# se_lee <window> <word>: the window's text, read into texto, holds the word.
se_lee() {
  texto=$(texto_de "$1")
  dice "$texto" "$2"
}

# A menu of the program is open: a window of its own, without a frame.
hay_menu_abierto() { [ -n "$(ventanas_nuevas "$W")" ]; }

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

declare -A tamano
for n in 1 2; do
  contexto="factor $n"
  arrancar --escala=$n
  conecta4_aleatorio "$W"
  esperar "el título de Conecta 4" 10 titulo_es "$W" "Tablexo - Conecta 4"
  esperar "el tamaño de Conecta 4" 10 tamano_es "$W" "$((400 * n)) $((375 * n))"

  abrir_guardar
  esperar "el selector sobre su ventana" 10 centrada_sobre "$D" "$W"
  dialogo_de "$D" "$W" "el selector"
  tamano[selector@$n]=$(geometria "$D" | cut -d' ' -f3-)
  esperar "el selector dibujado" 15 se_lee "$D" "Mostrar"
  ! dice "$texto" "trabajo" || fallo "el nombre muestra la carpeta: $texto"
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
  # A file's name cannot become a folder's: the reason in a box.
  carpeta_nueva
  esperar "la caja sobre el selector" 10 centrada_sobre "$C" "$D"
  dialogo_de "$C" "$D" "la caja de la carpeta nueva"
  tamano[carpeta@$n]=$(geometria "$C" | cut -d' ' -f3-)
  escribir_en "$C" "uno.jt2"
  esperar "el mensaje de la carpeta que no se crea" 10 hay_mensaje
  aceptar "$(mensaje | head -n1)"
  [ -f "$tmp/trabajo/uno.jt2" ] || fallo "uno.jt2 ya no es un fichero"
  # A new folder, which the chooser then shows: the next name goes into it.
  carpeta_nueva
  escribir_en "$C" "nueva$n"
  esperar "la carpeta nueva" 10 test -d "$tmp/trabajo/nueva$n"
  esperar "el cierre de la caja" 10 no_hay_dialogo "Carpeta nueva"

  # Favoritos, then its second item, Organizar favoritos.
  pulsar_en_selector 370 22
  esperar "el menú de los favoritos" 10 hay_menu_abierto
  xdotool key Down Down Return
  esperar "la caja de los favoritos" 10 hay_dialogo "Organizar favoritos"
  F=$(dialogo "Organizar favoritos")
  esperar "la caja de los favoritos sobre el selector" 10 centrada_sobre "$F" "$D"
  tamano[favoritos@$n]=$(geometria "$F" | cut -d' ' -f3-)
  teclas "$F" Escape
  esperar "el cierre de los favoritos" 10 no_hay_dialogo "Organizar favoritos"

  pulsar_en_selector 300 318   # into the name field, which the buttons took the focus from
  teclas "$D" ctrl+a
  escribir_en "$D" "dentro"
  esperar "el cierre del selector" 10 no_hay_dialogo "Guardar como"
  esperar_fichero "$tmp/trabajo/nueva$n/dentro.jt2" 8
  terminar cerrar_con_el_gestor "$W"
done

# Twice as large at factor 2, within a few pixels.
contexto=""
for caja in selector carpeta favoritos; do
  read -r a1 h1 <<<"${tamano[$caja@1]}"
  read -r a2 h2 <<<"${tamano[$caja@2]}"
  da=$((a2 - 2 * a1)) dh=$((h2 - 2 * h1))
  [ "${da#-}" -le 3 ] && [ "${dh#-}" -le 3 ] ||
    fallo "$caja mide $a1 x $h1 a factor 1 y $a2 x $h2 a factor 2"
done
echo "e2e selector a escala: bien"
