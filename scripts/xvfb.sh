# Sourced by the scripts and the window tests: a private X display, even on a
# desktop (the window tests read pixels and type keys, which must not reach
# the person's own windows), with a light window manager on it, openbox, so
# that the windows are framed, minimised, moved between desktops and closed
# as on a person's desktop.

source "$(dirname "${BASH_SOURCE[0]}")/procesos.sh"

# servidor_x <folder> <server> [<its arguments...>]: starts that X server on a
# display it chooses itself (-displayfd), what it writes kept in
# <folder>/servidor; sets SERVIDOR_PID, and DISPLAY once the server names its
# display. 1 when it has named none in 20 s, or has ended first: the caller
# stops it and tells what it wrote.
servidor_x() {
  local carpeta=$1
  shift
  rm -f "$carpeta/pantalla"
  "$@" -displayfd 3 3>"$carpeta/pantalla" >"$carpeta/servidor" 2>&1 &
  SERVIDOR_PID=$!
  esperar_a 20 pantalla_nombrada "$carpeta/pantalla" || return 1
  export DISPLAY=":$(head -n1 "$carpeta/pantalla")"
}
pantalla_nombrada() { [ -s "$1" ] || { corre "$SERVIDOR_PID" && return 1; return 2; }; }

# xvfb <folder> <width>x<height> [<dots per inch>]: servidor_x with Xvfb, one
# screen of that size.
xvfb() { servidor_x "$1" Xvfb -screen 0 "$2x24" ${3:+-dpi "$3"} -nolisten tcp; }

# xorg_de_dos_monitores <folder> <first> <second>: servidor_x with an Xorg
# server and the dummy video driver, whose Xinerama shows two monitors side
# by side, the second right of the first, their tops level, each 1280x1024 or
# 1920x1080. (Xvfb's Xinerama puts every screen at 0,0.)
xorg_de_dos_monitores() {
  configuracion_de_dos_monitores "$2" "$3" >"$1/xorg.conf"
  servidor_x "$1" Xorg -config "$1/xorg.conf" -noreset -nolisten tcp -logfile "$1/xorg.log"
}
configuracion_de_dos_monitores() { # <first> <second>
  local n modo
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
Section "ServerLayout"
  Identifier "l"
  Screen 0 "s0"
  Screen 1 "s1" RightOf "s0"
EndSection
FIN
  for n in 0 1; do
    modo=$1
    [ "$n" -eq 0 ] || modo=$2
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
    Modes "$modo"
  EndSubSection
EndSection
FIN
  done
}

# abrir_pantalla <start> [<arguments...>]: a server started by <start> (xvfb,
# or another command that starts one through servidor_x), given a folder for
# what it writes and the arguments, and openbox on its display with its own
# default settings (four desktops), whatever the person's are. Sets DISPLAY,
# SERVIDOR_PID and WM_PID; cerrar_pantalla stops both, and belongs in the
# caller's exit trap, which an interruption (INT, TERM, HUP) during the start
# runs too, so that nothing of the start is left behind.
# A start that fails (a server that does not come, a window manager that ends
# or does not answer) is told on standard error with what they wrote, and
# tried again on a new display, three times in all: what is tested runs on the
# display, not the starting of it.
abrir_pantalla() {
  local inicio=$1 intento senales r=1
  shift
  senales=$(trap -p INT TERM HUP)
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  REGISTRO_PANTALLA=$(mktemp -d)
  for intento in 1 2 3; do
    SERVIDOR_PID="" WM_PID=""
    if "$inicio" "$REGISTRO_PANTALLA" "$@"; then
      openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$REGISTRO_PANTALLA/openbox" 2>&1 &
      WM_PID=$!
      esperar_a 20 gestor_en_marcha && { r=0; break; }
      echo "openbox no ha arrancado en $DISPLAY (intento $intento de 3)$(corre "$WM_PID" || echo ', ha terminado'); escribió:" >&2
      cat "$REGISTRO_PANTALLA/openbox" >&2
    else
      echo "$inicio: el servidor no ha arrancado (intento $intento de 3)" >&2
    fi
    echo "(el servidor escribió:)" >&2
    cat "$REGISTRO_PANTALLA/servidor" >&2
    parar_pantalla
  done
  rm -rf "$REGISTRO_PANTALLA"
  REGISTRO_PANTALLA=""
  trap - INT TERM HUP
  eval "$senales"
  return "$r"
}
REGISTRO_PANTALLA=""
SERVIDOR_PID=""
WM_PID=""

# openbox answers for the display: it has said so on the root window; 2 once
# it has ended.
gestor_en_marcha() { corre "$WM_PID" || return 2; wmctrl -m >/dev/null 2>&1; }

parar_pantalla() { # the window manager and the server, ended and waited for
  kill $WM_PID $SERVIDOR_PID 2>/dev/null || true
  wait $WM_PID $SERVIDOR_PID 2>/dev/null || true
}
# cerrar_pantalla: parar_pantalla, and the folder of a start that was
# interrupted removed.
cerrar_pantalla() {
  parar_pantalla
  [ -z "$REGISTRO_PANTALLA" ] || rm -rf "$REGISTRO_PANTALLA"
  REGISTRO_PANTALLA=""
}

# start_xvfb: the display of a whole run of the tests, stopped when the
# script exits.
start_xvfb() {
  trap cerrar_pantalla EXIT
  abrir_pantalla xvfb 1280x1024
}
