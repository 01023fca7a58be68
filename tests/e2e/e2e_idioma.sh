#!/usr/bin/env bash
# The save dialog speaks one language, read off the screen by OCR. The
# desktop's dialog (GTK) is Spanish whatever the desktop's language where
# GTK's Spanish catalogue is installed: under C.UTF-8, without any locale,
# and, where the system can make them (localedef), under en_US.UTF-8 and
# es_ES.UTF-8; also where the folder the Spanish locale is made in cannot be
# under TMPDIR (missing, read-only, full, or a path holding a colon). Where
# the catalogue is missing (hidden in a mount namespace of
# the test's own), the dialog is wholly English under C.UTF-8, the program's
# title and check box included; only the filter keeps the program's text.
# The fallback chooser shows its "Mostrar:" whole.
# Usage: e2e_idioma.sh <build dir>. Needs DISPLAY, with a window manager,
# tesseract with its Spanish and English data, and GTK 2.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
source "$(dirname "$0")/pantalla.sh"
empezar_prueba "$@"
command -v tesseract >/dev/null || fallo "falta tesseract (tesseract-ocr, tesseract-ocr-spa)"
export NO_AT_BRIDGE=1          # no accessibility bus to look for in GTK's dialog
mkdir -p "$HOME/.local/share"  # where GTK keeps its recently used files
mkdir -p "$tmp/vacia"
cd "$tmp/vacia"                # an empty folder: the dialog's list holds no names to read

# GTK's labels and buttons and the program's check box, as the dialog reads
# them: the words only, since the reading drops a colon now and then.
ESPANOL=("Nombre" "Guardar en la carpeta" "Crear carpeta" "Buscar" "Cancelar" "Guardar" "Mostrar ficheros ocultos")
INGLES=("Name" "Save in folder" "Create Folder" "Search" "Cancel" "Save" "Show Hidden Files")
es_de_gtk() { xprop -id "$1" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog; }

# dialogo_guardar <title> [<env assignments...>]: starts the program with the
# environment given, opens Guardar Como on a Connect 4 match, and sets D to
# the dialog, found by its title, and texto to what it reads.
dialogo_guardar() {
  local titulo=$1
  shift
  export "$@"
  arrancar
  conecta4_aleatorio "$W"
  teclas "$W" alt+p c Return
  esperar "el diálogo «$titulo» ($*)" 10 hay_dialogo "$titulo"
  D=$(dialogo "$titulo")
  sleep 1.5   # its list filled and drawn
  texto=$(texto_de "$D")
}

cerrar_dialogo() {
  repetir_hasta "el cierre del diálogo" 15 pulsar "$D" Escape -- no_hay_dialogo "$1"
  teclas "$W" alt+s
  wait "$PID" || true
  PID=""
}

# en_espanol <what>: the dialog is GTK's and reads Spanish only.
en_espanol() {
  local f
  es_de_gtk "$D" || fallo "$1: el diálogo no es el del escritorio (¿falta GTK 2?)"
  for f in "${ESPANOL[@]}"; do dice_palabras "$texto" "$f" || fallo "$1: no se lee «$f» en «$texto»"; done
  for f in "Name" "Save in" "folder" "Search" "Recently" "Cancel" "Show Hidden" "Create"; do
    ! dice_palabras "$texto" "$f" || fallo "$1: se lee «$f» en «$texto»"
  done
  echo "$1: $texto"
}

# ---- Spanish whatever the desktop's language ----
for entorno in "LANG=C.UTF-8" "LANG= LC_ALL= LC_MESSAGES=" "LC_ALL=C"; do
  # shellcheck disable=SC2086
  dialogo_guardar "Guardar como" $entorno
  en_espanol "$entorno"
  cerrar_dialogo "Guardar como"
done
unset LC_ALL LC_MESSAGES

# The desktop's own locales, where the system can make them in a folder of the test's.
if command -v localedef >/dev/null && [ -e /usr/share/i18n/locales/en_US ] && [ -e /usr/share/i18n/locales/es_ES ]; then
  mkdir -p "$tmp/locales"
  localedef -i en_US -f UTF-8 "$tmp/locales/en_US.UTF-8" >/dev/null 2>&1 || true
  localedef -i es_ES -f UTF-8 "$tmp/locales/es_ES.UTF-8" >/dev/null 2>&1 || true
  for l in en_US.UTF-8 es_ES.UTF-8; do
    [ -d "$tmp/locales/$l" ] || fallo "localedef no hizo $l"
    LOCPATH=$tmp/locales LANG=$l locale 2>&1 | grep -q 'Cannot set' && fallo "$l no se puede usar"
    dialogo_guardar "Guardar como" LOCPATH="$tmp/locales" LANG=$l
    en_espanol "LANG=$l"
    cerrar_dialogo "Guardar como"
  done
  unset LOCPATH
else
  echo "idioma: sin localedef ni los datos de en_US y es_ES (paquete locales) no se prueban esos idiomas"
fi
export LANG=C.UTF-8

# ---- where the Spanish locale's private folder cannot be made ----
# Without the system's Spanish locale the program makes one in a folder of
# its own under TMPDIR; where that cannot be, it makes it under
# XDG_RUNTIME_DIR or /tmp, and never hands the C library a path with a colon
# (LOCPATH reads one as two folders).
if LOCPATH= LC_ALL=es_ES.UTF-8 locale 2>&1 | grep -q 'Cannot set'; then
  mkdir -p "$tmp/con:dos"
  for entorno in "TMPDIR=/nonexistent" "TMPDIR=$tmp/con:dos"; do
    dialogo_guardar "Guardar como" LANG=C.UTF-8 "$entorno"
    en_espanol "$entorno"
    cerrar_dialogo "Guardar como"
    [ -z "$(ls -A "$tmp/con:dos")" ] || fallo "$entorno: quedó algo en $tmp/con:dos"
  done
  unset TMPDIR
  if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    # A tmpfs mounted read-only, and one with no room left (its blocks and
    # inodes used up), in a mount namespace of the program's own.
    mkdir -p "$tmp/solo-lectura" "$tmp/lleno"
    declare -A montajes=(
      [solo-lectura]="mount -t tmpfs -o ro,size=1m tablexo '$tmp/solo-lectura'"
      [lleno]="mount -t tmpfs -o size=64k,nr_inodes=8 tablexo '$tmp/lleno' &&
               { dd if=/dev/zero of='$tmp/lleno/relleno' bs=4k 2>/dev/null || true; } &&
               for i in 1 2 3 4 5 6 7 8 9; do touch '$tmp/lleno/'\$i 2>/dev/null || break; done &&
               ! mkdir '$tmp/lleno/x' 2>/dev/null"
    )
    for caso in solo-lectura lleno; do
      TMPDIR=$tmp/$caso LANG=C.UTF-8 lanzar unshare -m bash -c "${montajes[$caso]} && exec '$prog'"
      esperar "la ventana principal ($caso)" 15 hay_ventana_principal
      W=$(ventanas | head -n1)
      conecta4_aleatorio "$W"
      teclas "$W" alt+p c Return
      esperar "el diálogo «Guardar como» ($caso)" 10 hay_dialogo "Guardar como"
      D=$(dialogo "Guardar como")
      sleep 1.5
      texto=$(texto_de "$D")
      en_espanol "TMPDIR en un tmpfs $caso"
      cerrar_dialogo "Guardar como"
    done
  else
    echo "idioma: sin ser root o sin unshare no se prueban TMPDIR de solo lectura ni lleno"
  fi
else
  echo "idioma: el sistema tiene es_ES.UTF-8: no hace falta carpeta propia y no se prueba dónde se hace"
fi

# ---- without GTK's Spanish: wholly English ----
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  catalogos=/usr/share/locale/es/LC_MESSAGES
  mkdir -p "$tmp/sin-espanol"
  unshare -m bash -c "mount --bind '$tmp/sin-espanol' '$catalogos' && exec '$prog'" &
  PID=$!
  esperar "la ventana principal" 15 hay_ventana_principal
  W=$(ventanas | head -n1)
  conecta4_aleatorio "$W"
  teclas "$W" alt+p c Return
  esperar "el diálogo «Save As»" 10 hay_dialogo "Save As"
  D=$(dialogo "Save As")
  sleep 1.5
  texto=$(texto_de "$D" eng)
  for f in "${INGLES[@]}"; do dice "$texto" "$f" || fallo "sin español: no se lee «$f» en «$texto»"; done
  for f in "Nombre" "Guardar" "Buscar" "Cancelar" "Mostrar" "ocultos" "carpeta"; do
    ! dice_palabras "$texto" "$f" || fallo "sin español: se lee «$f» en «$texto»"
  done
  dice "$texto" "Ficheros binarios" || fallo "sin español: el filtro no es el del programa: «$texto»"
  echo "sin el catálogo español: $texto"
  cerrar_dialogo "Save As"
else
  echo "idioma: sin ser root o sin unshare no se prueba el diálogo sin el catálogo español"
fi

# ---- the fallback chooser's "Mostrar:" ----
dialogo_guardar "Guardar como" TABLEXO_DIALOGO_FLTK=1
! es_de_gtk "$D" || fallo "el diálogo de reserva no se ha forzado"
palabras=$(tesseract "$tmp/ocr-$D.ppm" - -l spa --psm 11 2>/dev/null | tr -s ' \n' '\n')
grep -qx 'Mostrar:' <<<"$palabras" || fallo "no se lee «Mostrar:» entero en el diálogo de reserva: $(tr '\n' ' ' <<<"$palabras")"
cerrar_dialogo "Guardar como"
echo "e2e idioma: bien"
