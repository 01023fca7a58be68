#!/usr/bin/env bash
# The icon has one description (tools/Icono.cpp): the SVG kept in escritorio/
# is exactly what it writes, and the pixels the program's windows carry match
# what an SVG renderer (rsvg-convert) draws from that SVG at each size.
# Usage: icono.sh <tablexo_generar_icono> <escritorio folder>.
set -euo pipefail
generar=$1
svg=$2/io.github.tablexo.Tablexo.svg
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallo() { echo "FALLO: $*" >&2; exit 1; }

"$generar" --svg "$tmp/icono.svg"
cmp -s "$tmp/icono.svg" "$svg" ||
  fallo "$svg no es el que escribe la descripción del icono: $generar --svg $svg
$(diff "$tmp/icono.svg" "$svg" || true)"

if ! command -v rsvg-convert >/dev/null || [ ! -x /usr/bin/compare ]; then
  echo "icono: sin rsvg-convert o ImageMagick no se compara el dibujo"
  exit 0
fi
for lado in 16 32 64 256; do
  "$generar" --pam "$lado" "$tmp/$lado.pam"
  rsvg-convert --width "$lado" --height "$lado" --output "$tmp/$lado.png" "$svg"
  # The root mean square difference of the four channels, from 0 to 1.
  # (compare ends with 1 whenever the pictures differ at all.)
  diferencia=$({ /usr/bin/compare -metric RMSE "$tmp/$lado.pam" "$tmp/$lado.png" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p')
  [ -n "$diferencia" ] || fallo "no se pudo comparar el icono de $lado píxeles"
  awk -v d="$diferencia" 'BEGIN { exit !(d < 0.03) }' ||
    fallo "el icono de $lado píxeles difiere del SVG en $diferencia"
done
echo "icono: bien"
