#!/usr/bin/env bash
# The program's command line without a window: --help and --version answer
# on standard output and end with 0, or with 1 and a word on standard error
# when their answer cannot be written; an unknown option or a second file gets
# the usage line on standard error and code 2, and nothing on standard output.
# A value echoed there has its control characters escaped and is cut when long.
# Without a display the program says so in Spanish, naming the display, and
# ends with 1.
# Usage: e2e_opciones.sh <tablexo program> <its version>. Needs no display.
set -euo pipefail
prog=$1
version=$2
unset DISPLAY   # none of these may need one
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
uso='Uso: tablexo [--help] [--version] [--escala=N] [PARTIDA.jt2]'
fallos=0

# caso <code> <stdout> <stderr> <arguments...>: each output is compared whole
# (trailing newlines aside) with what is given, or with a * pattern when it
# starts with "~"; standard error never holds an escape character.
caso() {
  local codigo=$1 salida=$2 error=$3
  shift 3
  local obtenido=0 out err
  out=$(timeout 10 "$prog" "$@" 2>"$tmp/err" </dev/null) || obtenido=$?
  err=$(cat "$tmp/err")
  if [ "$obtenido" -ne "$codigo" ] || ! coincide "$out" "$salida" || ! coincide "$err" "$error" ||
     [[ $err == *$'\e'* ]]; then
    echo "FALLO: tablexo $* -> código $obtenido
--- salida:
$out
--- error:
$err" >&2
    fallos=$((fallos + 1))
  fi
}
coincide() {
  if [ "${2:0:1}" = "~" ]; then [[ $1 == ${2:1} ]]; else [ "$1" = "$2" ]; fi
}
# repetir <character> <times>
repetir() {
  head -c "$2" /dev/zero | tr '\0' "$1"
}

ayuda='~Tablexo: Conecta 4, Tres en Raya y Otelo contra el ordenador.*Uso: tablexo \[OPCIÓN\] \[PARTIDA.jt2\]*--help *--version *'
caso 0 "$ayuda" '' --help
caso 0 "$ayuda" '' partida.jt2 --help   # an option that answers wins over a file
caso 0 "Tablexo $version" '' --version
caso 2 '' "tablexo: opción desconocida «--ayuda».
$uso" --ayuda
caso 2 '' "tablexo: opción desconocida «-h».
$uso" -h --help
caso 2 '' "tablexo: solo se abre una partida a la vez, y sobra «b.jt2».
$uso" a.jt2 b.jt2
caso 2 '' "~*sobra «-x.jt2»*" a.jt2 -- -x.jt2   # after --, a name even with a dash
caso 2 '' "~*el nombre de la partida está vacío*" ''
# The window's factor: a whole number from 1 to 3, given with "=".
caso 0 "$ayuda" '' --escala=2 --help
for mala in 0 4 -1 dos 2x '' ' 2'; do
  caso 2 '' "tablexo: la escala «$mala» no es un número del 1 al 3.
$uso" "--escala=$mala"
done
caso 2 '' "~*opción desconocida «--escala»*" --escala 2
# A control character in it reaches the terminal escaped.
caso 2 '' "tablexo: la escala «\\x1b[2J\\r» no es un número del 1 al 3.
$uso" $'--escala=\e[2J\r'
# So in an unknown option or a second name, which would retitle the terminal
# or clear it; and a long one is cut, saying so.
caso 2 '' "tablexo: opción desconocida «--x\\x1b]0;t\\x07».
$uso" $'--x\e]0;t\a'
caso 2 '' "tablexo: solo se abre una partida a la vez, y sobra «b\\x1b[2J.jt2».
$uso" a.jt2 $'b\e[2J.jt2'
caso 2 '' "tablexo: opción desconocida «--$(repetir x 58)… (recortado)».
$uso" "--$(repetir x 100000)"

# An answer that cannot be written is no answer.
for opcion in --help --version; do
  obtenido=0
  timeout 10 "$prog" "$opcion" >/dev/full 2>"$tmp/err" </dev/null || obtenido=$?
  if [ "$obtenido" -ne 1 ] || ! grep -q "^tablexo: no se ha podido escribir .* en la salida estándar (no queda espacio en el disco)\.$" "$tmp/err"; then
    echo "FALLO: tablexo $opcion >/dev/full -> código $obtenido: $(cat "$tmp/err")" >&2
    fallos=$((fallos + 1))
  fi
done

# No display: none named, or one that cannot be opened; with a saved match too.
sin_pantalla() { # <DISPLAY or "-" for none> <pattern of standard error> <arguments...>
  local pantalla=$1 patron=$2 obtenido=0 err
  shift 2
  if [ "$pantalla" = - ]; then
    timeout 10 "$prog" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || obtenido=$?
  else
    DISPLAY=$pantalla timeout 10 "$prog" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || obtenido=$?
  fi
  err=$(cat "$tmp/err")
  if [ "$obtenido" -ne 1 ] || [ -s "$tmp/out" ] || [[ $err != $patron ]] || [[ $err == *"display"* ]]; then
    echo "FALLO: DISPLAY=$pantalla tablexo $* -> código $obtenido
--- error:
$err" >&2
    fallos=$((fallos + 1))
  fi
}
sin_pantalla - 'tablexo: no hay pantalla en la que abrir la ventana: la variable DISPLAY no está definida.*'
sin_pantalla - 'tablexo: no hay pantalla*' partida.jt2
sin_pantalla :4242 'tablexo: no se puede abrir la pantalla «:4242»*'
sin_pantalla 'localhost:4242.0' 'tablexo: no se puede abrir la pantalla «localhost:4242.0»*' partida.jt2
# A scale in the environment that cannot be read is said to be passed over,
# once, whatever its size, with its control characters escaped; blanks
# around a number are allowed, a carriage return among them.
TABLEXO_ESCALA=dos sin_pantalla - 'tablexo: TABLEXO_ESCALA=«dos» no es un número del 1 al 3; se usa la escala que anuncia el escritorio.
tablexo: no hay pantalla*'
TABLEXO_ESCALA=$'\e[2J' sin_pantalla - 'tablexo: TABLEXO_ESCALA=«\\x1b\[2J» no es un número del 1 al 3; se usa la escala que anuncia el escritorio.
tablexo: no hay pantalla*'
for grande in 999999 9999999; do
  GDK_SCALE=$grande sin_pantalla - "tablexo: GDK_SCALE=«$grande» no es un número del 1 al 3; se pasa por alto.
tablexo: no hay pantalla*"
done
TABLEXO_ESCALA=$'2\r' GDK_SCALE=9 sin_pantalla - 'tablexo: no hay pantalla*'
TABLEXO_ESCALA=$(repetir 9 100000) sin_pantalla - "tablexo: TABLEXO_ESCALA=«$(repetir 9 60)… (recortado)» no es un número del 1 al 3; se usa la escala que anuncia el escritorio.
tablexo: no hay pantalla*"
sin_pantalla $':4242\e]0;t\a' 'tablexo: no se puede abrir la pantalla «:4242\\x1b\]0;t\\x07»*'

[ "$fallos" -eq 0 ] || exit 1
echo "e2e_opciones: bien"
