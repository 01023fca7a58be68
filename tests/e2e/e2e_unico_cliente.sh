#!/usr/bin/env bash
# The installed program as the only client of a bare X server, as under
# xvfb-run, startx or a kiosk session: a fresh Xvfb each time, no window
# manager, the server's default of resetting when its last client leaves.
# With every core kept busy, every one of 30 starts shows the main window,
# writes nothing on standard error and, once asked to close, ends with 0.
# Usage: e2e_unico_cliente.sh <build dir> <cerrar_ventana program>. Starts its
# own displays; needs Xvfb and xdotool.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
build=$1
cerrar=$2
ARRANQUES=30

instalar

ocupados=()
parar_servidor() {
  [ -n "$SERVIDOR_PID" ] || return 0
  kill "$SERVIDOR_PID" 2>/dev/null || true
  wait "$SERVIDOR_PID" 2>/dev/null || true
  SERVIDOR_PID=""
}
trap 'limpiar; parar_servidor; kill "${ocupados[@]}" 2>/dev/null || true' EXIT

# A load on every core, as on a busy machine: the program's start then goes
# at the pace the scheduler gives it, not all at once.
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  ocupados+=($!)
done

# servidor: a fresh bare Xvfb, its display in DISPLAY; the program will be its
# first client.
servidor() { xvfb "$tmp" 1280x1024 || fallo "Xvfb no ha arrancado: $(cat "$tmp/servidor")"; }

# A connection of the test's own keeps the server from resetting, and would
# hide what is looked for. So the windows are looked for only once the
# program holds a connection that lasts: a socket seen at two looks a tenth of
# a second apart. (/proc is read, the server is not asked.)
conectado() { ls -l "/proc/$PID/fd" 2>/dev/null | grep -q 'socket:'; }
conexion_duradera() { conectado && sleep 0.1 && conectado; }

# arranque: one start on a fresh server; on failure, says what went wrong
# in mal and returns 1.
arranque() {
  local r=0
  mal=""
  servidor
  "$prog" 2>"$tmp/error.txt" &
  PID=$!
  hasta 30 conexion_duradera || r=$?
  [ "$r" -eq 0 ] && { hasta 30 hay_ventana_principal || r=$?; }
  case $r in
  0) ;;
  2) mal="terminó con el código $codigo sin mostrar la ventana" ;;
  *) mal="no mostró la ventana en 30 s" ;;
  esac
  if [ -z "$mal" ]; then
    W=$(ventanas | head -n1)
    cerrar_directo "$W"
    terminado 30
    [ "$codigo" -eq 0 ] || mal="terminó con el código $codigo al cerrarla"
  else
    [ -z "$PID" ] || { kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; PID=""; }
  fi
  [ -z "$mal" ] && [ -s "$tmp/error.txt" ] && mal="escribió en el error estándar"
  [ -z "$mal" ] || mal="$mal: $(tr '\n' ' ' <"$tmp/error.txt")"
  parar_servidor
  [ -z "$mal" ]
}

fallidos=0
for n in $(seq "$ARRANQUES"); do
  arranque && continue
  fallidos=$((fallidos + 1))
  echo "arranque $n: $mal" >&2
done
unset DISPLAY   # its server is gone: no picture of the screen
: >"$tmp/error.txt"   # each start's is told above
[ "$fallidos" -eq 0 ] || fallo "$fallidos de $ARRANQUES arranques fallaron"
echo "único cliente: bien ($ARRANQUES arranques)"
