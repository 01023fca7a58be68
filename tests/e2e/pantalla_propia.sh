# Sourced by the end-to-end tests after comun.sh: a display of the test's
# own, large enough for a window at every factor, with openbox on it.

# pantalla_propia <width>x<height>: starts it and points DISPLAY at it; it
# and its window manager are stopped at exit, after comun.sh's cleaning.
pantalla_propia() {
  XVFB_PID=""
  WM_PID=""
  trap 'limpiar; kill $WM_PID $XVFB_PID 2>/dev/null || true' EXIT
  local f=$tmp/pantalla
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$f" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$f" ] && break; sleep 0.1; done
  [ -s "$f" ] || fallo "Xvfb no ha arrancado"
  export DISPLAY=":$(head -n1 "$f")"
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 &
  WM_PID=$!
  esperar "openbox" 10 bash -c "wmctrl -m >/dev/null 2>&1"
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
