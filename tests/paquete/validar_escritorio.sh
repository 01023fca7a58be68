#!/usr/bin/env bash
# The desktop files under escritorio/: Debian's validators pass them with no
# error or warning, they agree with each other on the application id, the
# icon and the saved-match type, the shared-mime-info database built from the
# type gives .jt2 files that type, the manual page renders without a warning,
# and the changelog names the program's version.
# Usage: validar_escritorio.sh <escritorio folder> <the program's version>.
set -euo pipefail
dir=$1
version=$2
id=io.github.tablexo.Tablexo
tipo=application/x-tablexo-partida
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallo() { echo "FALLO: $*" >&2; exit 1; }

# Each validator: no error or warning, whatever its exit code says.
sin_avisos() { # <what> <command...>
  local que=$1 codigo=0
  shift
  "$@" >"$tmp/salida" 2>&1 || codigo=$?
  if [ "$codigo" -ne 0 ] || grep -Eiq '^[EW]: |error|warning' "$tmp/salida"; then
    cat "$tmp/salida" >&2
    fallo "$que (código $codigo)"
  fi
}

sin_avisos "desktop-file-validate" desktop-file-validate "$dir/$id.desktop"
sin_avisos "appstreamcli validate" appstreamcli validate --no-net "$dir/$id.metainfo.xml"
sin_avisos "xmllint del tipo de fichero" xmllint --noout "$dir/$id.mime.xml"
sin_avisos "xmllint del icono" xmllint --noout "$dir/$id.svg"

# The three files agree.
escritorio=$dir/$id.desktop
grep -qxF "Icon=$id" "$escritorio" || fallo "el .desktop no usa el icono $id"
grep -qxF "MimeType=$tipo;" "$escritorio" || fallo "el .desktop no abre $tipo"
grep -qxF 'Exec=tablexo %f' "$escritorio" || fallo "el .desktop no pasa el fichero al programa"
metainfo=$dir/$id.metainfo.xml
[ "$(xmllint --xpath 'string(/component/id)' "$metainfo")" = "$id" ] || fallo "id de los metadatos"
[ "$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")" = "$id.desktop" ] ||
  fallo "los metadatos no lanzan $id.desktop"
[ "$(xmllint --xpath 'string(/component/provides/mediatype)' "$metainfo")" = "$tipo" ] || fallo "los metadatos no ofrecen $tipo"
[ "$(xmllint --xpath 'count(/component/screenshots/screenshot/image[starts-with(., "https://")])' "$metainfo")" = 3 ] ||
  fallo "los metadatos no tienen las tres capturas"
for captura in conecta4 tresenraya otelo; do
  grep -q "/docs/$captura.png<" "$metainfo" || fallo "falta la captura $captura"
done
[ "$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")" = "$version" ] ||
  fallo "la última versión de los metadatos no es $version"

# The type as a file manager sees it: a shared-mime-info database with it alone.
mkdir -p "$tmp/mime/packages"
cp "$dir/$id.mime.xml" "$tmp/mime/packages/$id.xml"
sin_avisos "update-mime-database" update-mime-database "$tmp/mime"
grep -qx "50:$tipo:\*\.jt2" "$tmp/mime/globs2" || fallo "*.jt2 no es $tipo: $(cat "$tmp/mime/globs2")"
grep -qx "$tipo:$id" "$tmp/mime/icons" || fallo "el tipo no lleva el icono $id"
[ "$(xmllint --xpath 'string(//*[local-name()="comment"][@xml:lang="es"])' "$tmp/mime/$tipo.xml")" = \
  "Partida guardada de Tablexo" ] || fallo "comentario en español del tipo"

# The manual page and the changelog.
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$dir/tablexo.6" 2>"$tmp/avisos" >"$tmp/pagina"
[ ! -s "$tmp/avisos" ] || fallo "la página de manual tiene avisos: $(cat "$tmp/avisos")"
for apartado in NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES FICHEROS; do
  grep -q "^$apartado" "$tmp/pagina" || fallo "la página de manual no tiene $apartado"
done
[ "$(lexgrog "$dir/tablexo.6" | cut -d'"' -f2)" = "tablexo - Conecta 4, Tres en Raya y Otelo contra el ordenador" ] ||
  fallo "el nombre de la página de manual: $(lexgrog "$dir/tablexo.6")"
[ "$(dpkg-parsechangelog -l "$dir/changelog" -S Version)" = "$version-1" ] || fallo "el changelog no es de $version-1"
echo "escritorio: bien"
