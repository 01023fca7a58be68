# Sourced by the end-to-end tests: a scratch folder removed at exit, waiting
# for what the screen shows, finding the program's windows and message boxes,
# typing into them, installing the program, and reading a Connect 4 board off
# the screen. Expects $build (the build tree) to be set; the program's process
# id, when one runs, goes in PID so that it is ended at exit.

tmp=$(mktemp -d)
PID=""
limpiar() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  rm -rf "$tmp"
}
trap limpiar EXIT

fallo() {
  echo "FALLO: $*" >&2
  xwd -root -silent 2>/dev/null | /usr/bin/convert xwd:- png:"$build/e2e_fallo.png" 2>/dev/null &&
    echo "(pantalla en $build/e2e_fallo.png)" >&2
  exit 1
}

# esperar <what> <seconds> <command...>: polls the command until it succeeds.
esperar() {
  local que=$1 segundos=$2
  shift 2
  local fin=$((SECONDS + segundos))
  until "$@"; do
    [ "$SECONDS" -lt "$fin" ] || fallo "no llegó: $que"
    sleep 0.1
  done
}

visibles() { xdotool search --onlyvisible "$@" 2>/dev/null || true; }
es_visible() { visibles --name '.' | grep -qx "$1"; }
no_visible() { ! es_visible "$1"; }
titulo_es() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }
transitoria() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; }

# The program's windows (not its message boxes or menus), oldest first.
ventanas() {
  local w
  for w in $(visibles --class '^Tablexo$'); do transitoria "$w" || echo "$w"; done
}
# A message box of the program: a window titled "Tablexo" that stands for another.
mensaje() {
  local w
  for w in $(visibles --name '^Tablexo$'); do transitoria "$w" && echo "$w"; done
  return 0
}
hay_mensaje() { [ -n "$(mensaje)" ]; }
no_hay_mensaje() { [ -z "$(mensaje)" ]; }
dialogo() { visibles --name "^$1\$" | head -n1; }
hay_dialogo() { [ -n "$(dialogo "$1")" ]; }
no_hay_dialogo() { [ -z "$(dialogo "$1")" ]; }

geometria() { # <window>: "x y width height" of its client area on the screen
  # (xdotool's getwindowgeometry counts a window manager's frame twice)
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                          /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
geometria_es() { [ "$(geometria "$1")" = "$2" ]; }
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
marco_es() { [ "$(marco "$1")" = "$2" ]; }

# The window manager: minimising, restoring, desktops, its close box.
minimizada() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
minimizar() {
  xdotool windowminimize "$1"
  esperar "la ventana minimizada" 10 minimizada "$1"
  esperar "la ventana fuera de la pantalla" 10 no_visible "$1"
}
restaurar() {
  wmctrl -i -a "$1"
  esperar "la ventana restaurada" 10 es_visible "$1"
}
escritorio() { # <n>: the window manager shows desktop n
  wmctrl -s "$1"
  esperar "el escritorio $1" 10 bash -c "wmctrl -d | grep -q '^$1 *\*'"
}
cerrar_con_el_gestor() { wmctrl -i -c "$1"; } # as its close box in the frame does
vivo() { kill -0 "$PID" 2>/dev/null; }

# dentro_de_la_pantalla <window>: its frame lies wholly on the screen.
dentro_de_la_pantalla() {
  local x y ancho alto fx fy pw ph
  read -r x y ancho alto < <(geometria "$1")
  read -r fx fy < <(marco "$1")
  read -r pw ph < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((x + ancho)) -le "$pw" ] && [ $((y + alto)) -le "$ph" ]
}

teclas() { # <window> <keys...>: typed with the window focused, one at a time
  local w=$1
  shift
  xdotool windowfocus --sync "$w"
  xdotool key --delay 250 "$@"
}

# instalar: installs the program into $tmp/prefijo; sets prog, datos and escritorio (its .desktop file).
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
  mkdir -p "$HOME" "$tmp/trabajo"
  cd "$tmp/trabajo"   # no pictures here: the program must find its own
}

# ---- the board on the screen ----
color_de() { /usr/bin/convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# leer_colores: the centre colours of the installed Connect 4 pieces, for tablero.
leer_colores() {
  colorA=$(color_de "$datos/fichaA.bmp" 25 25)
  colorB=$(color_de "$datos/fichaB.bmp" 25 25)
  colorN=$(color_de "$datos/fichaN.bmp" 25 25)
  [ "$colorA" != "$colorB" ] && [ "$colorA" != "$colorN" ] && [ "$colorB" != "$colorN" ] ||
    fallo "las fichas no se distinguen por su centro"
}

# tablero <window>: the Connect 4 board of its client area, one row a line: A person, B computer, . empty.
tablero() {
  local x0 y0 ancho alto formato="" f c
  read -r x0 y0 ancho alto < <(geometria "$1")
  y0=$((y0 + 25))   # the menu bar sits above the client area
  for f in 0 1 2 3 4 5; do
    for c in 0 1 2 3 4 5 6 7; do formato+="%[pixel:p{$((x0 + 50 * c + 25)),$((y0 + 50 * f + 25))}] "; done
    formato+=$'\n'
  done
  xwd -root -silent | /usr/bin/convert xwd:- -format "$formato" info: |
    awk -v a="$colorA" -v b="$colorB" -v n="$colorN" \
      '{ s = ""; for (i = 1; i <= NF; i++) s = s ($i == a ? "A" : $i == b ? "B" : $i == n ? "." : "?"); print s }'
}
fichas() { tablero "$1" | tr -cd "$2" | wc -c; }
tiene_fichas() { [ "$(fichas "$1" A)" -eq "$2" ] && [ "$(fichas "$1" B)" -eq "$3" ] && [ "$(fichas "$1" '?')" -eq 0 ]; }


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

hay_ventana_principal() { [ -n "$(visibles --class '^Tablexo$')" ]; }

# arrancar [<arguments...>]: starts the installed program in the background
# under a time limit (its id in PID) and sets W to its main window.
arrancar() {
  timeout 120 "$prog" "$@" &
  PID=$!
  esperar "la ventana principal" 15 hay_ventana_principal
  W=$(ventanas | head -n1)
}

# conecta4_aleatorio <window>: a Connect 4 match against the random opponent, the person first.
conecta4_aleatorio() {
  teclas "$1" alt+j c
  teclas "$1" alt+u a
  teclas "$1" alt+p i u
}
