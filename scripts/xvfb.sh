# Sourced by the scripts: start_xvfb gives the run a private X display, even
# on a desktop (the window tests read pixels and type keys, which must not
# reach the person's own windows), with a light window manager on it, openbox,
# so that the windows are framed, minimised, moved between desktops and closed
# as on a person's desktop. Both are stopped when the script exits.
start_xvfb() {
  local f
  f=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$f" >/dev/null 2>&1 &
  XVFB_PID=$!
  WM_PID=""
  trap 'kill $WM_PID $XVFB_PID 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -s "$f" ] && break; sleep 0.1; done
  [ -s "$f" ] || { echo "Xvfb no ha arrancado" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$f")"
  rm -f "$f"
  # Openbox's own default settings (four desktops), whatever the person's are.
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
  wmctrl -m >/dev/null 2>&1 || { echo "openbox no ha arrancado" >&2; return 1; }
}
