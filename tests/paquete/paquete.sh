#!/usr/bin/env bash
# The Debian package, made as the README says from a copy of the tree such as
# a desktop user's clone is (group-writable files, umask 002): every file in
# it and in the install of its build has the mode the build gives (0755
# folders and programs, 0644 the rest), its control fields, its files where
# Debian keeps a game's (the program in /usr/games, its pictures in
# /usr/share/tablexo), a stripped program, documents compressed without a
# time stamp, no lintian error or warning, and the unpacked program, started
# with a saved match as argument, shows the window, finds its pictures where
# the package put them and replays the match.
# Usage: paquete.sh <folder>: the copy and its build go there (fuente/ and
# fuente/build-deb/, with the package). Needs DISPLAY, and the window tests'
# reader of pictures in TABLEXO_PIXELES (tests/e2e/pixeles).
set -euo pipefail
mkdir -p "$1"
carpeta=$(cd "$1" && pwd)
build=$carpeta/fuente/build-deb
[ -n "${DISPLAY:-}" ] || { echo "FALLO: no hay DISPLAY" >&2; exit 1; }

source "$(dirname "$0")/../e2e/comun.sh"
source "$(dirname "$0")/hacer_paquete.sh"

# ---- making it, from a group-writable copy under umask 002 ----
hacer_paquete "$carpeta" 002
echo "paquete: $deb"

# ---- the modes: the build's, not the copy's nor the umask's ----
modos=$(dpkg-deb -c "$deb" | awk '$1 != "drwxr-xr-x" && $1 != "-rw-r--r--" &&
                                  !($1 == "-rwxr-xr-x" && $6 == "./usr/games/tablexo") { print $1, $6 }')
[ -z "$modos" ] || fallo "el paquete tiene modos que no son 0755 ni 0644:
$modos"
(umask 002 && cmake --install "$build" --prefix "$tmp/instalado" >/dev/null)
modos=$(cd "$tmp/instalado" && find . \( -type d ! -perm 0755 \) -o \( -type f ! -perm 0644 ! -path ./games/tablexo \) -o \
                                     \( -path ./games/tablexo ! -perm 0755 \) | xargs -r stat -c '%a %n')
[ -z "$modos" ] || fallo "cmake --install deja modos que no son 0755 ni 0644:
$modos"

# ---- its control fields ----
campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = tablexo ] || fallo "Package: $(campo Package)"
[ "$(campo Section)" = games ] || fallo "Section: $(campo Section)"
[[ $(campo Maintainer) == *" <"*@*">" ]] || fallo "Maintainer: $(campo Maintainer)"
[ -n "$(campo Description | sed -n 2p)" ] || fallo "la descripción no tiene texto largo"
nombres=$(campo Depends | tr ',' '\n' | awk '{ sub(/t64$/, "", $1); print $1 }')
# (found by dpkg-shlibdeps; Debian 13 names some libraries with "t64", for
# their 64-bit time)
for biblioteca in libc6 libstdc++6 libfltk1.3 libx11-6; do
  grep -qxF "$biblioteca" <<<"$nombres" || fallo "Depends no nombra $biblioteca: $(campo Depends)"
done
# The desktop's file dialog, and the font the views' "Arial" resolves to.
[ "$(campo Recommends)" = "libgtk2.0-0, fonts-liberation2, fonts-dejavu-core" ] || fallo "Recommends: $(campo Recommends)"

# ---- its files ----
raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz"
prog=$raiz/usr/games/tablexo
datos=$raiz/usr/share/tablexo
id=io.github.tablexo.Tablexo
[ -x "$prog" ] || fallo "no está /usr/games/tablexo"
[ ! -e "$raiz/usr/bin" ] || fallo "el paquete tiene /usr/bin: $(ls "$raiz/usr/bin")"
# The ten pictures, each also drawn twice and three times as large.
[ "$(ls "$datos" | wc -l)" -eq 30 ] || fallo "las imágenes en /usr/share/tablexo: $(ls "$datos")"
for f in "$datos"/*.bmp; do
  case $f in *@[23]x.bmp) continue ;; esac
  [ -f "${f%.bmp}@2x.bmp" ] && [ -f "${f%.bmp}@3x.bmp" ] || fallo "$(basename "$f") sin sus tamaños mayores"
done
for f in applications/$id.desktop icons/hicolor/scalable/apps/$id.svg mime/packages/$id.xml \
         metainfo/$id.metainfo.xml man/man6/tablexo.6.gz doc/tablexo/copyright doc/tablexo/changelog.Debian.gz; do
  [ -f "$raiz/usr/share/$f" ] || fallo "no está /usr/share/$f"
done
for lado in 48 64 128 256; do
  icono=$raiz/usr/share/icons/hicolor/${lado}x$lado/apps/$id.png
  file -b "$icono" | grep -q "^PNG image data, $lado x $lado, 8-bit/color RGBA" || fallo "icono de $lado: $(file -b "$icono")"
done
file -b "$prog" | grep -q ', stripped' || fallo "el programa no está despojado: $(file -b "$prog")"
# Stripped as Debian strips its programs: without the compiler's notes either.
! readelf -S -W "$prog" | grep -E ' \.(comment|note) ' || fallo "el programa guarda secciones que Debian quita"
# gzip -n: no file name (flag 0x08) and no time stamp (bytes 4 to 7).
for f in man/man6/tablexo.6.gz doc/tablexo/changelog.Debian.gz; do
  read -r -a cabecera < <(od -An -tx1 -N8 "$raiz/usr/share/$f")
  [ "${cabecera[*]:0:3}" = "1f 8b 08" ] && [ $((0x${cabecera[3]} & 0x08)) -eq 0 ] &&
    [ "${cabecera[*]:4:4}" = "00 00 00 00" ] || fallo "$f no está comprimido con gzip -n: ${cabecera[*]}"
done
desktop-file-validate "$raiz/usr/share/applications/$id.desktop" || fallo "desktop-file-validate"

# ---- lintian: no error or warning; what it still says is shown ----
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$tmp/lintian.txt" 2>&1 ||
  { cat "$tmp/lintian.txt" >&2; fallo "lintian"; }
grep -v 'running with root privileges' "$tmp/lintian.txt" | sed 's/^/lintian: /' || true

# ---- the unpacked program opens a saved match from its command line ----
export HOME=$tmp/casa
mkdir -p "$HOME" "$tmp/trabajo"
cd "$tmp/trabajo"   # no pictures here nor beside the program: only in ../share/tablexo
leer_colores
printf '\x01\x01\x00\x01\x02\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00' >partida.jt2
timeout 60 "$prog" "$tmp/trabajo/partida.jt2" 2>"$tmp/error.txt" &
PID=$!
esperar "la ventana del programa del paquete" 15 bash -c "[ -n \"\$(xdotool search --onlyvisible --class '^Tablexo\$' 2>/dev/null)\" ]"
W=$(ventanas | head -n1)
esperar "¡Su turno!" 20 hay_mensaje
xdotool windowfocus --sync "$(mensaje | head -n1)"
xdotool key Return
esperar "el cierre del mensaje" 10 no_hay_mensaje
titulo_es "$W" "Tablexo - Conecta 4" || fallo "título: $(xdotool getwindowname "$W")"
[ "$(tablero "$W" | tail -n1)" = "...A.B.." ] || fallo "la partida no se cargó:
$(tablero "$W")"
kill "$PID"
wait "$PID" 2>/dev/null || true
PID=""
[ ! -s "$tmp/error.txt" ] || fallo "el programa escribió errores: $(cat "$tmp/error.txt")"
echo "paquete: bien"
