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
  abrir_pantalla_con arrancar_xvfb "$@"
}
arrancar_xvfb() { # <log folder> <width>x<height> [<dots per inch>]
  Xvfb -displayfd 3 -screen 0 "$2x24" ${3:+-dpi "$3"} -nolisten tcp 3>"$1/pantalla" >"$1/xvfb" 2>&1 &
}

# abrir_pantalla_de_dos_monitores <first> <second>: as abrir_pantalla, but an
# Xorg server with the dummy video driver, whose Xinerama shows two monitors
# side by side, the second right of the first, their tops level: each
# 1280x1024 or 1920x1080. (Xvfb's Xinerama puts every screen at 0,0.)
abrir_pantalla_de_dos_monitores() {
  abrir_pantalla_con arrancar_xorg_doble "$@"
}
arrancar_xorg_doble() { # <log folder> <first> <second>
  configuracion_de_dos_monitores "$2" "$3" >"$1/xorg.conf"
  Xorg -displayfd 3 -config "$1/xorg.conf" -noreset -nolisten tcp -logfile "$1/xorg.log" \
    3>"$1/pantalla" >"$1/xvfb" 2>&1 &
}
configuracion_de_dos_monitores() { # <first> <second>
  local n
  cat <<FIN
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "Xinerama" "on"
EndSection
Section "Monitor"
  Identifier "m"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066
  Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125
EndSection
FIN
  for n in 0 1; do
    cat <<FIN
Section "Device"
  Identifier "d$n"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Screen"
  Identifier "s$n"
  Device "d$n"
  Monitor "m"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "$( [ $n -eq 0 ] && echo "$1" || echo "$2")"
  EndSubSection
EndSection
FIN
  done
  cat <<FIN
Section "ServerLayout"
  Identifier "l"
  Screen 0 "s0"
  Screen 1 "s1" RightOf "s0"
EndSection
FIN
}

# abrir_pantalla_con <start command> <its arguments...>: the display that the
# command starts in the background (given the log folder, where it writes
# the display's number to "pantalla" and its output to "xvfb"), with
# openbox on it, tried three times as abrir_pantalla says.
abrir_pantalla_con() {
  local intento registro pantalla arranque=$1
  shift
  registro=$(mktemp -d)
  for intento in 1 2 3; do
    XVFB_PID="" WM_PID=""
    pantalla=$registro/pantalla
    rm -f "$pantalla"
    "$arranque" "$registro" "$@"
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
      echo "El servidor X no ha arrancado (intento $intento de 3)" >&2
    fi
    echo "(el servidor X escribió:)" >&2
    cat "$registro/xvfb" >&2
    [ ! -f "$registro/xorg.log" ] || grep -E '^\((EE|WW)\)' "$registro/xorg.log" >&2 || true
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
