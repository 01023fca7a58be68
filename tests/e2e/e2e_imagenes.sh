#!/usr/bin/env bash
# The installed program started from a folder that holds a damaged or strange
# picture under the name of one of its own (fichaN.bmp): a bad palette size, a
# pixel offset past the end, rows cut short, a huge picture, a pipe, a folder
# and a symbolic link loop. With its installed pictures it must start and draw
# the board with the sound copy; a copy with no sound picture anywhere must
# end at once with code 1 and say why each place was passed over. Never a
# crash, a hang or a stall.
# Usage: e2e_imagenes.sh <build dir> <cerrar_ventana program>. Needs DISPLAY.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"
copia_suelta

# poner32 <file> <offset> <value>: writes a 32-bit little-endian value into the file.
poner32() {
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($3 & 255)) $(($3 >> 8 & 255)) $(($3 >> 16 & 255)) $(($3 >> 24 & 255)))" |
    dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
sano=$datos/fichaN.bmp
tamano=$(stat -c %s "$sano")

# caso <name>: puts that kind of fichaN.bmp in the current folder; says why the program passes it over.
caso() {
  case $1 in
  paleta) # an 8-bit picture claiming 260 palette colours
    cp "$sano" fichaN.bmp; printf '\x08' | dd of=fichaN.bmp bs=1 seek=28 conv=notrunc status=none
    poner32 fichaN.bmp 46 260; motivo="no es un BMP válido" ;;
  colores) # 2^31 palette colours
    cp "$sano" fichaN.bmp; printf '\x08' | dd of=fichaN.bmp bs=1 seek=28 conv=notrunc status=none
    poner32 fichaN.bmp 46 $((0x7fffffff)); motivo="no es un BMP válido" ;;
  desplazamiento) cp "$sano" fichaN.bmp; poner32 fichaN.bmp 10 $((tamano + 1)); motivo="no es un BMP válido" ;;
  filas) head -c $((tamano - 100)) "$sano" >fichaN.bmp; motivo="no es un BMP válido" ;;
  enorme) # 16000 x 16000 with sound headers: a sparse file of 768 MB
    head -c 54 "$sano" >fichaN.bmp; poner32 fichaN.bmp 18 16000; poner32 fichaN.bmp 22 16000
    truncate -s $((54 + 16000 * 16000 * 3)) fichaN.bmp; motivo="no es un BMP válido" ;;
  tuberia) mkfifo fichaN.bmp; motivo="no es un fichero normal" ;;
  carpeta) mkdir fichaN.bmp; motivo="no es un fichero normal" ;;
  bucle) ln -s fichaN.bmp fichaN.bmp; motivo="es un enlace simbólico en bucle" ;;
  esac
}

for nombre in paleta colores desplazamiento filas enorme tuberia carpeta bucle; do
  contexto=$nombre
  mkdir "$tmp/$nombre"
  cd "$tmp/$nombre"
  caso "$nombre"

  # With its installed pictures: it starts and draws the empty board with the sound copy.
  arrancar
  conecta4_aleatorio "$W"
  esperar "el tablero vacío con la ficha sana" 10 tiene_fichas "$W" 0 0
  terminar

  # With no sound copy anywhere: code 1 at once, naming why each place was passed over.
  cp "$datos/fichaA.bmp" "$datos/fichaB.bmp" .
  codigo=0
  env -u DISPLAY timeout 10 "$suelto" 2>"$tmp/error.txt" || codigo=$?
  [ "$codigo" -eq 1 ] || fallo "sin copia sana terminó con $codigo, no con 1"
  grep -qF 'No se ha podido cargar la imagen "fichaN.bmp"' "$tmp/error.txt" &&
    grep -qF "$tmp/$nombre/fichaN.bmp ($motivo)" "$tmp/error.txt" &&
    grep -qF "$tmp/suelto/fichaN.bmp (no existe)" "$tmp/error.txt" ||
    fallo "el mensaje no dice por qué"
  echo "e2e imágenes: $nombre bien"
done
echo "e2e imágenes: bien"
