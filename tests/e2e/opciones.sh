#!/usr/bin/env bash
# The program's command line without a window: --help and --version answer
# on standard output and end with 0; an unknown option or a second file gets
# the usage line on standard error and code 2, and nothing on standard output.
# Usage: opciones.sh <tablexo program> <its version>. Needs no display.
set -euo pipefail
prog=$1
version=$2
unset DISPLAY   # none of these may need one
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
uso='Uso: tablexo [--help] [--version] [PARTIDA.jt2]'
fallos=0

# caso <code> <stdout> <stderr> <arguments...>: each output is compared whole
# (trailing newlines aside) with what is given, or with a * pattern when it
# starts with "~".
caso() {
  local codigo=$1 salida=$2 error=$3
  shift 3
  local obtenido=0 out err
  out=$(timeout 10 "$prog" "$@" 2>"$tmp/err" </dev/null) || obtenido=$?
  err=$(cat "$tmp/err")
  if [ "$obtenido" -ne "$codigo" ] || ! coincide "$out" "$salida" || ! coincide "$err" "$error"; then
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

[ "$fallos" -eq 0 ] || exit 1
echo "opciones: bien"
