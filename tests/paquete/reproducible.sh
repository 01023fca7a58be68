#!/usr/bin/env bash
# The Debian package comes out with the same bytes wherever and whenever it is
# made. Made twice as the README says, from copies of the tree in two folders
# of different names, at two different times, once under umask 022 and once
# under umask 002 from a group-writable copy, without SOURCE_DATE_EPOCH, the
# two packages have the same SHA-256, and every member of the package and of
# its two archives carries the date of the changelog's latest entry. When the
# two differ, what differs is listed: diffoscope's report where it is
# installed, else the members, entries and files that differ. Made again with
# SOURCE_DATE_EPOCH set, the package carries that date instead.
# Usage: reproducible.sh <folder>: the copies and their builds go there.
set -euo pipefail
mkdir -p "$1"
carpeta=$(cd "$1" && pwd)
aqui=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallo() { echo "FALLO: $*" >&2; exit 1; }
source "$aqui/hacer_paquete.sh"
unset SOURCE_DATE_EPOCH
export LC_ALL=C TZ=UTC

# The latest entry is the first in the file; its date closes it (" -- name <mail>  date").
fecha=$(date -d "$(sed -n 's/^ -- .*>  //p' "$aqui/../../escritorio/changelog" | head -n1)" +%s)

# fuera_de_fecha <package> <seconds since 1970>: the members of the package
# and of its control and data archives whose date is another, one a line.
fuera_de_fecha() {
  python3 - "$1" "$2" <<'PY'
import io, sys, tarfile
paquete, fecha = open(sys.argv[1], 'rb').read(), int(sys.argv[2])
assert paquete.startswith(b'!<arch>\n'), 'no es un paquete'
i = 8
while i < len(paquete):
    cabecera = paquete[i:i + 60]
    nombre, fecha_miembro, largo = cabecera[:16].decode().strip(), int(cabecera[16:28]), int(cabecera[48:58])
    if fecha_miembro != fecha:
        print(nombre, fecha_miembro)
    if nombre.startswith(('control.tar', 'data.tar')):
        with tarfile.open(fileobj=io.BytesIO(paquete[i + 60:i + 60 + largo])) as archivo:
            for entrada in archivo:
                if entrada.mtime != fecha:
                    print(nombre + ':', entrada.name, entrada.mtime)
    i += 60 + largo + largo % 2
PY
}

# contenido <package>: the entries of its two archives, in their order, with
# their modes, owners, sizes and dates.
contenido() {
  dpkg-deb --ctrl-tarfile "$1" | tar -tv --full-time | sed 's/^/control: /'
  dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time
}

# diferencias <package> <package>: what differs between them.
diferencias() {
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$1" "$2" | head -n 300 || true
    return
  fi
  local m f
  diff <(ar tv "$1") <(ar tv "$2") || true
  for m in $(ar t "$1"); do
    cmp -s <(ar p "$1" "$m") <(ar p "$2" "$m") || echo "difiere el miembro $m"
  done
  diff <(contenido "$1") <(contenido "$2") || true
  dpkg-deb -R "$1" "$tmp/a"
  dpkg-deb -R "$2" "$tmp/b"
  diff -r -q "$tmp/a" "$tmp/b" | sed -n 's/^Files .* and \(.*\) differ$/\1/p' | while read -r f; do
    echo "difiere ${f#"$tmp"/b}: $(cmp -l "$tmp/a/${f#"$tmp"/b/}" "$f" | wc -l) bytes"
    readelf -n "$f" 2>/dev/null | sed -n 's/.*Build ID: /  build ID de la segunda: /p'
    readelf -n "$tmp/a/${f#"$tmp"/b/}" 2>/dev/null | sed -n 's/.*Build ID: /  build ID de la primera: /p'
  done
}

inicio=$(date +%s)
hacer_paquete "$carpeta/una" 022
primero=$carpeta/una.deb
cp "$deb" "$primero"
# The second is made in another second, whatever the machine's speed.
while [ "$(date +%s)" -le "$inicio" ]; do sleep 0.2; done
hacer_paquete "$carpeta/la-otra-carpeta" 002
segundo=$deb
echo "reproducible: $(sha256sum "$primero" | cut -d' ' -f1) $primero"
echo "reproducible: $(sha256sum "$segundo" | cut -d' ' -f1) $segundo"

if [ "$(sha256sum <"$primero")" != "$(sha256sum <"$segundo")" ]; then
  echo "Los dos paquetes difieren:" >&2
  diferencias "$primero" "$segundo" >&2
  fallo "el paquete hecho dos veces no es el mismo"
fi
malas=$(fuera_de_fecha "$primero" "$fecha")
[ -z "$malas" ] || fallo "estas fechas no son la del changelog ($(date -d @"$fecha")):
$(head -n 20 <<<"$malas")"

# SOURCE_DATE_EPOCH, when set, is the date instead of the changelog's.
otra=$((fecha - 1000 * 86400))
(cd "$carpeta/la-otra-carpeta/fuente" && SOURCE_DATE_EPOCH=$otra cpack --preset deb >"$tmp/cpack.txt" 2>&1) ||
  { cat "$tmp/cpack.txt" >&2; fallo "cpack --preset deb con SOURCE_DATE_EPOCH"; }
malas=$(fuera_de_fecha "$segundo" "$otra")
[ -z "$malas" ] || fallo "con SOURCE_DATE_EPOCH=$otra, estas fechas son otras:
$(head -n 20 <<<"$malas")"
echo "reproducible: bien"
