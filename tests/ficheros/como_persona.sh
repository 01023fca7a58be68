#!/usr/bin/env bash
# Runs the save cases of the files library's tests (GuardadoComoPersona) as an
# ordinary user, whose permissions count. Started as root, it runs them as nobody
# through setpriv, and first sets up what only root can: a file of another
# owner that nobody may write, a file with an attribute only root may set,
# and a tiny disc of its own to fill (each skipped, with a note, where the
# system does not allow it). Started as anyone else, it runs
# them as that user, without those two.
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

# The program where nobody can run it, whatever the build folder allows.
mkdir "$carpeta/bin"
cp "$programa" "$carpeta/bin/"
chmod -R a+rX "$carpeta/bin"
setpriv --reuid=$nadie --regid=$nadie --clear-groups \
  env HOME="$carpeta" TABLEXO_CARPETA_PERSONA="$carpeta" "$carpeta/bin/$(basename "$programa")" "$filtro"
