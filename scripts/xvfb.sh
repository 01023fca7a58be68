# Sourced by the scripts and the window tests: a private X display, even on a
# desktop (the window tests read pixels and type keys, which must not reach
# the person's own windows), with a light window manager on it, openbox, so
# that the windows are framed, minimised, moved between desktops and closed
# as on a person's desktop.

# abrir_pantalla <width>x<height> [<dots per inch>]: Xvfb on a free display
# of that size, and openbox on it with its own default settings (four
# desktops), whatever the person's are. Sets DISPLAY, XVFB_PID and WM_PID;
# the caller stops both. A start that fails (a server that does not come,
# a window manager that ends or does not answer) is told on standard error
# with what they wrote, and tried again on a new display, three times in all:
# what is tested runs on the display, not the starting of it.
abrir_pantalla() {
  local intento registro pantalla
  registro=$(mktemp -d)
  for intento in 1 2 3; do
    XVFB_PID="" WM_PID=""
    pantalla=$registro/pantalla
    rm -f "$pantalla"
    Xvfb -displayfd 3 -screen 0 "$1x24" ${2:+-dpi "$2"} -nolisten tcp 3>"$pantalla" >"$registro/xvfb" 2>&1 &
    XVFB_PID=$!
    if esperar_a 10 test -s "$pantalla"; then
      export DISPLAY=":$(head -n1 "$pantalla")"
      openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$registro/openbox" 2>&1 &
      WM_PID=$!
      if esperar_a 20 gestor_en_marcha; then
        rm -rf "$registro"
        return 0
      fi
      echo "openbox no ha arrancado en $DISPLAY (intento $intento de 3)$(corre "$WM_PID" || echo ', ha terminado'); escribió:" >&2
      cat "$registro/openbox" >&2
    else
      echo "Xvfb no ha arrancado (intento $intento de 3)" >&2
    fi
    echo "(Xvfb escribió:)" >&2
    cat "$registro/xvfb" >&2
    kill "$WM_PID" "$XVFB_PID" 2>/dev/null || true
    wait "$WM_PID" "$XVFB_PID" 2>/dev/null || true
  done
  rm -rf "$registro"
  return 1
}

# openbox answers for the display: it has said so on the root window; 2 once
# it has ended.
gestor_en_marcha() { corre "$WM_PID" || return 2; wmctrl -m >/dev/null 2>&1; }

# corre <process id>: the process still runs (an ended child stays a zombie
# until waited for, which kill -0 does not tell apart).
corre() { [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //; s/ .*//' "/proc/$1/stat" 2>/dev/null)" != Z ]; }

# esperar_a <seconds> <command...>: polls the command every tenth of a second
# until it succeeds, for that long at most; a status of 2 ends it at once.
esperar_a() {
  local veces=$(($1 * 10)) r
  shift
  while :; do
    r=0
    "$@" || r=$?
    [ "$r" -ne 0 ] || return 0
    [ "$r" -ne 2 ] && [ "$veces" -gt 0 ] || return 1
    veces=$((veces - 1))
    sleep 0.1
  done
}

# start_xvfb: the display of a whole run of the tests, stopped when the
# script exits.
start_xvfb() {
  XVFB_PID="" WM_PID=""
  trap 'kill $WM_PID $XVFB_PID 2>/dev/null || true' EXIT
  abrir_pantalla 1280x1024
}
