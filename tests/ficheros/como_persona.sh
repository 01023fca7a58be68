#!/usr/bin/env bash
# Runs the save cases of the files library's tests (GuardadoComoPersona) as an
# ordinary user, whose permissions count. Started as root, it runs them as nobody
# through setpriv, and first sets up what only root can: a file of another
# owner that nobody may write, a file with an attribute only root may set,
# a tiny disc of its own to fill (each skipped, with a note, where the
# system does not allow it) and links of another owner in shared folders.
# Started as anyone else, it runs them as that user, without those.
# Usage: como_persona.sh <test_ficheros program>
set -euo pipefail
programa=$1
filtro='--gtest_filter=GuardadoComoPersona.*'

carpeta=$(mktemp -d)
limpiar() {
  umount "$carpeta/lleno" 2>/dev/null || true
  chmod -R u+w "$carpeta" 2>/dev/null || true
  rm -rf "$carpeta"
}
trap limpiar EXIT

if [ "$(id -u)" -ne 0 ]; then
  TABLEXO_CARPETA_PERSONA=$carpeta "$programa" "$filtro"
  exit
fi

nadie=65534
chown "$nadie:$nadie" "$carpeta"
chmod 755 "$carpeta"

mkdir "$carpeta/ajeno"
chown "$nadie:$nadie" "$carpeta/ajeno"
printf '\002\001\000\001\000\000\000\000' >"$carpeta/ajeno/a.jt2"
chmod 666 "$carpeta/ajeno/a.jt2"

# A file of nobody's with an attribute that only root may set.
mkdir "$carpeta/seguridad"
printf '\002\001\000\001\000\000\000\000' >"$carpeta/seguridad/a.jt2"
chown -R "$nadie:$nadie" "$carpeta/seguridad"
if ! python3 -c 'import os, sys; os.setxattr(sys.argv[1], "security.tablexo", b"de-root")' \
     "$carpeta/seguridad/a.jt2" 2>/dev/null; then
  echo "No se pueden poner atributos de seguridad aquí: se omite ese caso." >&2
  rm -rf "$carpeta/seguridad"
fi

mkdir "$carpeta/lleno"
if ! mount -t tmpfs -o size=64k,mode=755,uid=$nadie,gid=$nadie tablexo-lleno "$carpeta/lleno" 2>/dev/null; then
  echo "No se puede montar un disco aquí: se omite el caso del disco lleno." >&2
  rmdir "$carpeta/lleno"
fi

# Links of daemon's, another user, to files of nobody's in mio/: in a folder
# of root's that everyone may write and where only owners may remove entries
# (as /tmp), one to a file, one to nothing and one of root's own; then in a
# sticky folder only root may write, and in one everyone may write that is
# not sticky. Made here, whatever the system's own rule for such links.
otro=1
mkdir "$carpeta/mio"
for f in a b c d; do printf '\002\001\000\001\000\000\000\000' >"$carpeta/mio/$f.jt2"; done
chown -R "$nadie:$nadie" "$carpeta/mio"
chmod 644 "$carpeta/mio"/*.jt2
mkdir -m 1777 "$carpeta/compartida"
mkdir -m 1755 "$carpeta/cerrada"
mkdir -m 0777 "$carpeta/abierta"
ln -s "$carpeta/mio/a.jt2" "$carpeta/compartida/ajeno.jt2"
ln -s "$carpeta/mio/nuevo.jt2" "$carpeta/compartida/colgante.jt2"
ln -s "$carpeta/mio/b.jt2" "$carpeta/compartida/del-dueno.jt2"
ln -s "$carpeta/mio/c.jt2" "$carpeta/cerrada/ajeno.jt2"
ln -s "$carpeta/mio/d.jt2" "$carpeta/abierta/ajeno.jt2"
chown -h "$otro:$otro" "$carpeta/compartida/ajeno.jt2" "$carpeta/compartida/colgante.jt2" \
  "$carpeta/cerrada/ajeno.jt2" "$carpeta/abierta/ajeno.jt2"

# The program where nobody can run it, whatever the build folder allows.
mkdir "$carpeta/bin"
cp "$programa" "$carpeta/bin/"
chmod -R a+rX "$carpeta/bin"
setpriv --reuid=$nadie --regid=$nadie --clear-groups \
  env HOME="$carpeta" TABLEXO_CARPETA_PERSONA="$carpeta" "$carpeta/bin/$(basename "$programa")" "$filtro"
