# Sourced by the scripts and the window tests: whether a process still runs,
# and the one way they wait for something to happen.

# corre <process id>: the process still runs (an ended child stays a zombie
# until waited for, which kill -0 does not tell apart).
corre() { [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //; s/ .*//' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
no_corre() { ! corre "$1"; }

# esperar_a <seconds> <command...>: runs the command every tenth of a second
# until it succeeds (0), for that many seconds of the clock at most (1 then,
# however slowly the command runs on a loaded machine); a status of 2 from
# the command ends the wait at once, with 2.
esperar_a() {
  # (microseconds; the clock's decimal sign follows the locale)
  local fin=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000)) r
  shift
  while :; do
    r=0
    "$@" || r=$?
    [ "$r" -ne 0 ] || return 0
    [ "$r" -ne 2 ] || return 2
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$fin" ] || return 1
    sleep 0.1
  done
}
