# Sourced by the end-to-end tests after comun.sh: reading what a window shows
# as text (tesseract's OCR, its Spanish and English data) and the icon a
# window carries (_NET_WM_ICON).

# captura <window> <ppm>: the window's client area in grey, three times as
# large (the OCR reads small interface text better at two or three times its size).
captura() {
  local x y ancho alto
  read -r x y ancho alto < <(geometria "$1")
  xwd -root -silent | pixeles recorte "$x" "$y" "$ancho" "$alto" | pixeles gris | pixeles ampliar 3 >"$2"
}

# texto_de <window> [<languages>]: what it reads, on one line, spaces
# squeezed: the picture read as it is and read again in black and white,
# which brings out grey text and buttons with icons.
texto_de() {
  local foto=$tmp/ocr-$1.ppm
  captura "$1" "$foto"
  pixeles umbral 60 <"$foto" >"$tmp/ocr-$1-bn.ppm"
  { tesseract "$foto" - -l "${2:-spa+eng}" --psm 11 2>/dev/null
    echo "|"
    tesseract "$tmp/ocr-$1-bn.ppm" - -l "${2:-spa+eng}" --psm 11 2>/dev/null; } | tr -s ' \n' ' '
}

# dice <text> <phrase>: the phrase is in the text, ignoring case; dice_palabras:
# as whole words ("Cancel" is not read in "Cancelar").
dice() { grep -qiF -- "$2" <<<"$1"; }
dice_palabras() { grep -qiwF -- "$2" <<<"$1"; }

# valores_de_icono <window>: the numbers of its _NET_WM_ICON, one a line:
# for each size its width, its height, then its pixels as 0xAARRGGBB.
valores_de_icono() {
  xprop -id "$1" -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON(CARDINAL) = //p' |
    tr -d ' ' | tr ',' '\n' | grep .
}

# icono <window>: the sizes of the icon the window carries ("16x16 32x32 ...");
# empty when it carries none.
icono() {
  valores_de_icono "$1" | awk '
    e == 0 { w = $1; e = 1; next }
    e == 1 { printf "%s%dx%d", s, w, $1; s = " "; n = w * $1; e = n > 0 ? 2 : 0; next }
    { if (--n == 0) e = 0 }
    END { print "" }'
}

# pixel_de_icono <window> <size> <x> <y>: "a r g b" of that pixel of the icon of that size.
pixel_de_icono() {
  valores_de_icono "$1" | awk -v lado="$2" -v px="$3" -v py="$4" '
    e == 0 { w = $1; e = 1; next }
    e == 1 { n = w * $1; i = 0; esta = w == lado; e = n > 0 ? 2 : 0; next }
    { if (esta && i == py * lado + px) {
        v = $1; printf "%d %d %d %d\n", int(v / 16777216) % 256, int(v / 65536) % 256, int(v / 256) % 256, v % 256 }
      i++; if (--n == 0) e = 0 }'
}
