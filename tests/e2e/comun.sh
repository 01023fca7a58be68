# Sourced by the end-to-end tests: a scratch folder removed at exit, waiting
# on what the screen shows (never on the clock), starting the program and
# finding its windows and message boxes, typing into them, closing them,
# installing the program, reading pixels and a Connect 4 board off the screen
# and a file as bytes. Expects $build (the build tree) to be set, and the
# reader of pictures (tests/e2e/pixeles) in TABLEXO_PIXELES, as the suite
# sets it; the program's process id, when one runs, goes in PID so that it is
# ended at exit.
#
# Every wait has a time limit and fails the test with a sentence saying what
# did not come, a picture of the screen beside it (e2e_fallo_<test>.ppm in the
# build tree) and what the program wrote on its standard error. A wait also
# fails at once, with the program's exit code, when the program has ended.
#
# An action that may be lost on its way (a key that reaches a dialog before
# the dialog reads its keyboard, a request to the window manager) is repeated
# until its effect shows, within the wait (repetir_hasta), not sent once and
# then waited on: the tests run on a loaded machine. Only an action that is
# safe to repeat is repeated, and only while its effect has not shown; one
# that changes the match (a click that plays, a key that moves the mark) is
# sent once.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

tmp=$(mktemp -d)
PID=""
escritorio_cambiado=""
limpiar() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  # Later tests on the same display expect its first desktop.
  [ -z "$escritorio_cambiado" ] || wmctrl -s 0 2>/dev/null || true
  rm -rf "$tmp"
}
trap limpiar EXIT

# fallo <sentence>: ends the test as failed. A test that runs a table of cases
# names the one at hand in contexto, which every failure then names.
contexto=""
fallo() {
  echo "FALLO${contexto:+ ($contexto)}: $*" >&2
  local foto=$build/e2e_fallo_$(basename "$0" .sh).ppm
  if [ -n "${TABLEXO_PIXELES:-}" ] && xwd -root -silent 2>/dev/null | pixeles ppm >"$foto" 2>/dev/null; then
    echo "(pantalla en $foto)" >&2
  else
    rm -f "$foto"
  fi
  if [ -s "$tmp/error.txt" ]; then
    echo "(error estándar del programa:)" >&2
    cat "$tmp/error.txt" >&2
  fi
  exit 1
}

# ---- waiting ----

# hasta <seconds> <command...>: esperar_a the command (0 once it succeeds, 1
# once the time is up), 2 as soon as the program in PID has ended (then
# waited for: its code in codigo).
hasta() {
  local segundos=$1
  shift
  esperar_a "$segundos" mientras_vive "$@"
}
mientras_vive() { # <command...>: its success; 2 once the program in PID has ended
  "$@" && return 0
  if [ -n "$PID" ] && ! vivo; then
    terminado
    return 2
  fi
  return 1
}

# esperar <what> <seconds> <command...>: hasta, failing the test with <what>
# when it does not come.
esperar() {
  local que=$1 segundos=$2 r=0
  shift 2
  hasta "$segundos" "$@" || r=$?
  no_llego $r "$que" "$segundos"
}
no_llego() { # <hasta's status> <what> <seconds>: the failure that status stands for
  case $1 in
  0) ;;
  2) fallo "el programa terminó con el código $codigo mientras se esperaba: $2" ;;
  *) fallo "no llegó en $3 s: $2" ;;
  esac
}

# repetir_hasta <what> <seconds> <action...> -- <condition...>: does the
# action, and again each time the condition has not come within a pause that
# grows from 2 s, until it comes; fails the test with <what> when it has not
# come in <seconds>. The action must be one that is safe to repeat.
repetir_hasta() {
  local que=$1 segundos=$2 accion=() pausa=2 fin resto r
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do accion+=("$1"); shift; done
  shift
  fin=$((${EPOCHREALTIME//[!0-9]/} + segundos * 1000000))
  while :; do
    "${accion[@]}" || true   # (a window that has gone refuses it: the condition tells)
    r=0
    resto=$(((fin - ${EPOCHREALTIME//[!0-9]/}) / 1000000 + 1))
    hasta $((pausa < resto ? pausa : resto)) "$@" || r=$?
    [ "$r" -eq 1 ] && [ "${EPOCHREALTIME//[!0-9]/}" -lt "$fin" ] || break
    pausa=$((pausa + 1))
  done
  no_llego $r "$que" "$segundos"
}

vivo() { [ -n "$PID" ] && corre "$PID"; }   # the program in PID still runs

# terminado [<seconds>]: waits (10 s at most) for the program in PID to end;
# sets codigo to its exit code and empties PID.
terminado() {
  local pid=$PID segundos=${1:-10}
  PID=""   # what is awaited is its end: hasta must not take it for a failure
  if ! hasta "$segundos" no_corre "$pid"; then
    PID=$pid
    fallo "el programa no terminó en $segundos s"
  fi
  codigo=0
  wait "$pid" || codigo=$?
}

# pantalla_propia <width>x<height> [<dots per inch>]: a display of the test's
# own, of that size, under openbox, whose desktop announces that many dots per
# inch when they are given (Xft.dpi, as a desktop does for its scale); it and
# openbox are stopped at exit.
pantalla_propia() {
  trap 'limpiar; cerrar_pantalla' EXIT
  abrir_pantalla xvfb "$@" || fallo "no se pudo abrir una pantalla con openbox"
  [ -n "${2:-}" ] || return 0
  # After the window manager: the server forgets its resources when its last
  # client leaves, as xrdb does.
  echo "Xft.dpi: $2" | xrdb -merge
  xrdb -query | grep -qxF $'Xft.dpi:\t'"$2" || fallo "el servidor no anuncia Xft.dpi: $(xrdb -query)"
}

# ---- the program's windows ----
visibles() { xdotool search --onlyvisible "$@" 2>/dev/null || true; }
es_visible() { visibles --name '.' | grep -qx "$1"; }
no_visible() { ! es_visible "$1"; }
titulo_es() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }
transitoria() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; }
# dialogo_de <box> <window> <what the box is>: the box is a dialog for the
# window manager (_NET_WM_WINDOW_TYPE_DIALOG) that stands for the window
# (WM_TRANSIENT_FOR); fails the test otherwise.
dialogo_de() {
  local tipo padre
  tipo=$(xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | sed -n 's/.* = //p')
  [ "$tipo" = _NET_WM_WINDOW_TYPE_DIALOG ] || fallo "$3 no es un diálogo para el gestor de ventanas: ${tipo:-sin tipo}"
  padre=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$padre" ] && [ $((padre)) -eq $(($2)) ] || fallo "$3 no es de su ventana $2: WM_TRANSIENT_FOR ${padre:-ninguna}"
}

# The program's windows (not its message boxes or menus), oldest first.
ventanas() {
  local w
  for w in $(visibles --class '^Tablexo$'); do transitoria "$w" || echo "$w"; done
}
hay_ventana_principal() { [ -n "$(ventanas)" ]; }
# A message box of the program: a window titled "Tablexo" that stands for another.
mensaje() {
  local w
  for w in $(visibles --name '^Tablexo$'); do transitoria "$w" && echo "$w"; done
  return 0
}
hay_mensaje() { [ -n "$(mensaje)" ]; }
no_hay_mensaje() { [ -z "$(mensaje)" ]; }
# A window by its whole title: a dialog, or a box shown with no window of the program.
dialogo() { visibles --name "^$1\$" | head -n1; }
hay_dialogo() { [ -n "$(dialogo "$1")" ]; }
no_hay_dialogo() { [ -z "$(dialogo "$1")" ]; }

# The height of a window's menu bar at factor 1, between the top of what
# geometria reports and the board (ALTO_BARRA_MENU in platform/fltk/).
ALTO_BARRA_MENU=25

geometria() { # <window>: "x y width height" of its client area on the screen
  # (xdotool's getwindowgeometry counts a window manager's frame twice)
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                          /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
geometria_es() { [ "$(geometria "$1")" = "$2" ]; }
# centrada_sobre <box> <window> [<pixels>]: their client areas share their
# centre, within 2 pixels or as many as given.
centrada_sobre() {
  local x y w h cx cy
  read -r x y w h < <(geometria "$1")
  cx=$((x + w / 2)) cy=$((y + h / 2))
  read -r x y w h < <(geometria "$2")
  cx=$((cx - x - w / 2)) cy=$((cy - y - h / 2))
  [ "${cx#-}" -le "${3:-2}" ] && [ "${cy#-}" -le "${3:-2}" ]
}
tamano_es() { [ "$(geometria "$1" | cut -d' ' -f3-)" = "$2" ]; } # <window> "width height"

# marco <window>: "x y" of the top-left corner of the frame that the window
# manager drew around it; the client area lies inside it by the frame's extents.
marco() {
  local x y ancho alto extension izq der arr aba
  read -r x y ancho alto < <(geometria "$1")
  extension=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r izq der arr aba <<<"${extension:-0,0,0,0}"
  echo "$((x - izq)) $((y - arr))"
}

# dentro_de_la_pantalla <window>: its frame lies wholly on the screen.
dentro_de_la_pantalla() {
  local x y ancho alto fx fy pw ph
  read -r x y ancho alto < <(geometria "$1")
  read -r fx fy < <(marco "$1")
  read -r pw ph < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((x + ancho)) -le "$pw" ] && [ $((y + alto)) -le "$ph" ]
}

# ---- the window manager: minimising, restoring, desktops, its close box ----
minimizada() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
minimizar() {
  repetir_hasta "la ventana minimizada" 10 xdotool windowminimize "$1" -- minimizada "$1"
  esperar "la ventana fuera de la pantalla" 10 no_visible "$1"
}
restaurar() { repetir_hasta "la ventana restaurada" 10 wmctrl -i -a "$1" -- es_visible "$1"; }
escritorio_actual_es() { wmctrl -d | grep -q "^$1 *\*"; }
escritorio() { # <n>: the window manager shows desktop n (the first again at exit)
  escritorio_cambiado=1
  repetir_hasta "el escritorio $1" 10 wmctrl -s "$1" -- escritorio_actual_es "$1"
}

# ---- closing ----
cerrar_con_el_gestor() { wmctrl -i -c "$1"; } # as its close box in the frame does
# cerrar_directo <window>: WM_DELETE_WINDOW sent straight to the window, as a
# close box does, with no window manager in between (needs $cerrar).
cerrar_directo() {
  [ -n "${cerrar:-}" ] || fallo "falta el programa cerrar_ventana"
  "$cerrar" "$1"
}
# pedir_cierre <window>: straight when the test was given cerrar_ventana,
# through the window manager otherwise.
pedir_cierre() {
  if [ -n "${cerrar:-}" ]; then cerrar_directo "$1"; else cerrar_con_el_gestor "$1"; fi
}

# terminar [<command...>]: runs the command, by default the close request of
# the main window W (pedir_cierre "$W"), and expects the program to end with 0.
terminar() {
  [ $# -gt 0 ] || set -- pedir_cierre "$W"
  "$@"
  terminado
  [ "$codigo" -eq 0 ] || fallo "el programa terminó con $codigo tras: $*"
}

# ---- typing ----

# enfocar <window> [<what is to be typed>]: gives it the keyboard focus;
# fails the test, saying why, when the window has gone.
enfocar() {
  xdotool windowfocus --sync "$1" 2>/dev/null && return 0
  if [ -n "$PID" ] && ! vivo; then
    terminado
    fallo "el programa terminó con el código $codigo antes de teclear ${2:-nada} en la ventana $1"
  fi
  fallo "la ventana $1 ya no está para teclear ${2:-nada} en ella"
}

teclas() { # <window> <keys...>: typed with the window focused, one at a time
  local w=$1
  shift
  enfocar "$w" "$*"
  xdotool key --delay 250 "$@"
}

# escribir_en <window> <text>: types the text into a dialog at a person's
# speed (GTK's completes a path as it is typed) and presses Return.
escribir_en() {
  enfocar "$1" "$2"
  xdotool type --delay 100 "$2"
  xdotool key Return
}

# pulsar <window> <keys...>: the keys typed into the window if it is still on
# the screen, nothing otherwise: an action for repetir_hasta, whose window
# goes once the keys have taken effect.
pulsar() {
  local w=$1
  shift
  wmctrl -i -a "$w" 2>/dev/null || true
  timeout 5 xdotool windowfocus --sync "$w" 2>/dev/null && es_visible "$w" || return 0
  xdotool key --delay 250 "$@"
}

# aceptar <box>: dismisses a message box with Return and waits until it has gone.
aceptar() { repetir_hasta "el cierre del mensaje" 10 pulsar "$1" Return -- no_visible "$1"; }

# gtk_abierto_y_cancelado <window>: opens the Abrir dialog from it, which
# must be the desktop's (GTK starts with it), and cancels it with Escape.
gtk_abierto_y_cancelado() {
  teclas "$1" alt+p c c Return
  esperar "el diálogo Abrir" 15 hay_dialogo "Abrir"
  local d
  d=$(dialogo "Abrir")
  xprop -id "$d" WM_WINDOW_ROLE | grep -q GtkFileChooserDialog ||
    fallo "el diálogo Abrir no es el del escritorio (¿falta GTK 2?)"
  repetir_hasta "el cierre del diálogo Abrir" 15 pulsar "$d" Escape -- no_hay_dialogo "Abrir"
}

# ---- installing and starting the program ----

# instalar: installs the program into $tmp/prefijo; sets prog, datos and
# escritorio (its .desktop file). HOME becomes a scratch folder (with GTK's
# place for its recently used files) and the working folder $tmp/trabajo.
instalar() {
  prefijo=$tmp/prefijo
  cmake --install "$build" --prefix "$prefijo" >/dev/null
  prog=$prefijo/bin/tablexo
  datos=$prefijo/share/tablexo
  local id=io.github.tablexo.Tablexo f
  escritorio=$prefijo/share/applications/$id.desktop
  for f in "$prog" "$datos/fichaA.bmp" "$datos/OteloP.bmp" "$escritorio" \
           "$prefijo/share/icons/hicolor/scalable/apps/$id.svg" "$prefijo/share/icons/hicolor/48x48/apps/$id.png" \
           "$prefijo/share/icons/hicolor/256x256/apps/$id.png" "$prefijo/share/mime/packages/$id.xml" \
           "$prefijo/share/metainfo/$id.metainfo.xml" "$prefijo/share/man/man6/tablexo.6.gz"; do
    [ -e "$f" ] || fallo "no se instaló $f"
  done
  for f in 'Categories=Game;BoardGame;' 'Exec=tablexo %f' "Icon=$id" 'MimeType=application/x-tablexo-partida;'; do
    grep -qxF "$f" "$escritorio" || fallo "el .desktop no dice $f"
  done

  export HOME=$tmp/casa
  export NO_AT_BRIDGE=1   # no accessibility bus to look for in GTK's dialogs
  mkdir -p "$HOME/.local/share" "$tmp/trabajo"
  cd "$tmp/trabajo"   # no pictures here: the program must find its own
}

# copia_suelta: a copy of the installed program alone in a folder, no
# pictures beside it nor a share/ folder near it; sets suelto to it.
copia_suelta() {
  mkdir -p "$tmp/suelto"
  cp "$prog" "$tmp/suelto/"
  suelto=$tmp/suelto/tablexo
}

# lanzar <program> [<arguments...>]: starts it in the background under a time
# limit (timeout passes on its exit code), its id in PID and its standard
# error in $tmp/error.txt.
lanzar() {
  timeout 120 "$@" 2>"$tmp/error.txt" &
  PID=$!
}

# arrancar [<arguments...>]: starts the installed program and sets W to its main window.
arrancar() {
  lanzar "$prog" "$@"
  esperar "la ventana principal" 15 hay_ventana_principal
  W=$(ventanas | head -n1)
}

# otra_ventana <window> [<what it stands for>]: asks it for Otra Ventana
# (Alt+O) and waits for the new window; sets NUEVA to it.
otra_ventana() {
  local antes
  antes=$(ventanas)
  teclas "$1" alt+o
  esperar "${2:-otra ventana}" 10 hay_ventana_nueva "$antes"
  NUEVA=$(ventanas | grep -vxF "$antes" | head -n1 || true)
}
hay_ventana_nueva() { ventanas | grep -qvxF "$1"; }

# atendido <window> <what it stands for>: returns once the program has handled
# every key and click sent to it before. The display hands input over in
# order, so once the window that Otra Ventana opens shows, all that came
# earlier has been handled; that window is closed again. For proving that
# something did not happen, where waiting a while would only make it likely.
# The program drops input that comes while it pauses: call this when it is
# idle, or it fails saying <what> did not come.
atendido() {
  otra_ventana "$1" "$2"
  repetir_hasta "el cierre de la ventana abierta para $2" 10 pedir_cierre "$NUEVA" -- no_visible "$NUEVA"
}

# sin_otros_errores: fails the test if the program wrote anything on its
# standard error but LeakSanitizer's account of the leaks it was told to pass
# over (scripts/lsan.supp), which a build with the sanitizers writes at exit.
sin_otros_errores() {
  grep -Evx -e '' -e '-+' -e 'Suppressions used:' -e ' +count +bytes +template' -e ' +[0-9]+ +[0-9]+ +[^ ]+' \
    "$tmp/error.txt" >"$tmp/otros.txt" || true
  [ ! -s "$tmp/otros.txt" ] || fallo "el programa escribió en su salida de errores: $(head -c 2000 "$tmp/otros.txt")"
}

# ---- files ----

# hex <file>: its bytes as two-digit hexadecimal numbers, one space between them.
hex() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# bytes <hex...>: writes the bytes to standard output.
bytes() { printf "$(printf '\\x%s' "$@")"; }
# partida_guardada <file> <game> <first> <moves as "x y" pairs...>: a saved
# match against the random opponent (game 1 Connect 4, 2 Tic-tac-toe, 3
# Othello; first 1 the person, 2 the computer).
partida_guardada() {
  local fichero=$1 juego=$2 primero=$3
  shift 3
  {
    bytes "0$juego" 01 00 "0$primero" "$(printf '%02x' $(($# / 2)))" 00 00 00
    while [ $# -gt 0 ]; do
      bytes "$(printf '%02x' "$1")" 00 00 00 "$(printf '%02x' "$2")" 00 00 00
      shift 2
    done
  } >"$fichero"
}
# mide <file> <n>: the file exists and holds n bytes.
mide() { [ -f "$1" ] && [ "$(stat -c %s "$1")" -eq "$2" ]; }
# esperar_fichero <file> <n> [<seconds>]: waits (10 s) until the file holds n
# bytes; failing, says what it holds.
esperar_fichero() {
  local r=0 tiene="no existe"
  hasta "${3:-10}" mide "$1" "$2" || r=$?
  [ ! -f "$1" ] || tiene="tiene $(stat -c %s "$1") bytes: $(hex "$1" | cut -c1-600)"
  no_llego $r "$1 con $2 bytes ($tiene)" "${3:-10}"
}

# ---- pixels ----

# pixeles <order> [<arguments...>] < picture: the reader of pictures
# (tests/e2e/pixeles; "pixeles" alone lists its orders). It reads an xwd dump
# of the screen or a window, the installed BMP pictures and the PPM it
# writes; colours it writes as #rrggbb.
pixeles() {
  [ -n "${TABLEXO_PIXELES:-}" ] || fallo "falta el lector de imágenes en TABLEXO_PIXELES (tests/e2e/pixeles)"
  "$TABLEXO_PIXELES" "$@"
}
color_de() { pixeles colores "$2" "$3" <"$1" || fallo "no se lee el color de $1 en $2, $3"; }   # <picture> <x> <y>
# colores_en_pantalla <x> <y> [<x> <y>...]: the colour of each of those pixels
# of the screen, one a line, written as color_de does.
colores_en_pantalla() { xwd -root -silent | pixeles colores "$@"; }
pixel_es() { [ "$(colores_en_pantalla "$1" "$2")" = "$3" ]; }   # <x> <y> <colour>

# ---- the board on the screen ----

# leer_colores: the centre colours of the installed Connect 4 pieces, for tablero.
leer_colores() {
  colorA=$(color_de "$datos/fichaA.bmp" 25 25)
  colorB=$(color_de "$datos/fichaB.bmp" 25 25)
  colorN=$(color_de "$datos/fichaN.bmp" 25 25)
  [ "$colorA" != "$colorB" ] && [ "$colorA" != "$colorN" ] && [ "$colorB" != "$colorN" ] ||
    fallo "las fichas no se distinguen por su centro"
}

# tablero <window> [<scale>]: the Connect 4 board of its client area, one row
# a line: A person, B computer, . empty; on a screen of scale n every length
# is n times as long (colorA, colorB and colorN are then those of the n-times
# pictures).
tablero() {
  local x0 y0 ancho alto puntos=() f c n=${2:-1}
  read -r x0 y0 ancho alto < <(geometria "$1")
  y0=$((y0 + ALTO_BARRA_MENU * n))   # the menu bar sits above the client area
  for f in 0 1 2 3 4 5; do
    for c in 0 1 2 3 4 5 6 7; do puntos+=($((x0 + n * (50 * c + 25))) $((y0 + n * (50 * f + 25)))); done
  done
  colores_en_pantalla "${puntos[@]}" |
    awk -v a="$colorA" -v b="$colorB" -v n="$colorN" \
      '{ s = s ($1 == a ? "A" : $1 == b ? "B" : $1 == n ? "." : "?") } NR % 8 == 0 { print s; s = "" }'
}
fichas() { tablero "$1" "${3:-1}" | tr -cd "$2" | wc -c; }   # <window> <letters> [<scale>]
tiene_fichas() { [ "$(fichas "$1" A)" -eq "$2" ] && [ "$(fichas "$1" B)" -eq "$3" ] && [ "$(fichas "$1" '?')" -eq 0 ]; }
mismo_tablero() { [ "$(tablero "$1")" = "$2" ]; }   # <window> <board as tablero writes it>
tablero_legible() { [ "$(fichas "$1" '?')" -eq 0 ]; }

# soltar <window> <column>: a click on the Connect 4 board in that column (0 to 7).
soltar() {
  local x0 y0 _
  read -r x0 y0 _ < <(geometria "$1")
  xdotool mousemove $((x0 + 50 * $2 + 25)) $((y0 + ALTO_BARRA_MENU + 60)) click 1
}
# columna_libre <window>: the first column whose bottom cell is empty.
columna_libre() { awk -v s="$(tablero "$1" | tail -n1)" 'BEGIN { print index(s, ".") - 1 }'; }

# cargar_en <window> <name>: Partida → Cargar by its access keys (the second
# "C" of the menu, then Enter), and the name typed into the Abrir dialog.
cargar_en() {
  teclas "$1" alt+p c c Return
  esperar "el diálogo Abrir" 10 hay_dialogo "Abrir"
  escribir_en "$(dialogo "Abrir")" "$2"
}

# empezar_prueba <build dir> [<cerrar_ventana program>]: the start of every
# window test: a display is needed; the program is installed and the colours
# of its Connect 4 pieces read. Sets build and cerrar.
empezar_prueba() {
  build=$1
  cerrar=${2:-}
  [ -n "${DISPLAY:-}" ] || fallo "no hay DISPLAY"
  instalar
  leer_colores
}

# ---- matches ----

# conecta4_aleatorio <window>: a Connect 4 match against the random opponent, the person first.
conecta4_aleatorio() {
  teclas "$1" alt+j c
  teclas "$1" alt+u a
  teclas "$1" alt+p i u
}

# conecta4_ordenador_abre <window>: a Connect 4 match against the thorough
# opponent at Bajo, the computer first; returns once its opening piece shows,
# with columna set to the first column still empty at the bottom.
conecta4_ordenador_abre() {
  teclas "$1" alt+j c
  teclas "$1" alt+u c b
  teclas "$1" alt+p i o
  esperar "el título de Conecta 4" 10 titulo_es "$1" "Tablexo - Conecta 4"
  esperar "el tamaño de Conecta 4" 10 tamano_es "$1" "400 375"
  esperar "la apertura del ordenador" 15 tiene_fichas "$1" 0 1
  columna=$(columna_libre "$1")
}

# ventanas_nuevas <window>: "id x y width height" of every window on the
# screen of the program that owns the window, but that one; the menus FLTK
# opens are windows of their own, without a frame or a name.
ventanas_nuevas() {
  local base=$(($1 >> 21)) linea id g w h x y # a client's windows share the top bits of their ids
  xwininfo -root -children | grep -E '^ +0x' | while read -r linea; do
    id=$((${linea%% *}))
    g=$(grep -oE '[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+' <<<"$linea" | head -n1)
    [ $((id >> 21)) -eq "$base" ] && [ "$id" -ne "$1" ] && [ -n "$g" ] || continue
    IFS='x+' read -r w h x y <<<"$g"
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id $x $y $w $h"
  done
  return 0
}

# final_sin_mensaje <seconds> <after what>: waits for the program to end,
# failing if a message box shows meanwhile; then its exit code is in codigo.
final_sin_mensaje() {
  local fin=$((SECONDS + $1))
  while vivo; do
    no_hay_mensaje || fallo "un mensaje de la ventana cerrada"
    [ "$SECONDS" -lt "$fin" ] || fallo "el programa no terminó en $1 s $2"
    sleep 0.1
  done
  terminado
}
