# Sourced by the package's tests. hacer_paquete <folder> <umask> makes the
# Debian package as the README says (the presets `deb`), from a copy of the
# tree in <folder>/fuente made and built under that umask; under one that
# leaves files group-writable (002) the copy's files are group-writable too,
# as a desktop user's clone is. The package's path goes in deb. Needs tmp (a
# scratch folder) and fallo <sentence>.
hacer_paquete() {
  local carpeta=$1 mascara=$2 origen fuente
  origen=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  fuente=$carpeta/fuente
  rm -rf "$fuente"
  mkdir -p "$fuente"
  tar -C "$origen" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$fuente" -xf -
  (( 8#$mascara & 8#020 )) || chmod -R g+w "$fuente"
  (
    umask "$mascara"
    cd "$fuente"
    cmake --preset deb >"$tmp/cmake.txt" 2>&1 || { cat "$tmp/cmake.txt" >&2; fallo "cmake --preset deb"; }
    cmake --build --preset deb -j"$(nproc)" >"$tmp/cmake.txt" 2>&1 ||
      { cat "$tmp/cmake.txt" >&2; fallo "la compilación"; }
    cpack --preset deb >"$tmp/cpack.txt" 2>&1 || { cat "$tmp/cpack.txt" >&2; fallo "cpack --preset deb"; }
  )
  local debs=("$fuente"/build-deb/tablexo_*_*.deb)
  [ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fallo "cpack no dejó un paquete: ${debs[*]}"
  deb=${debs[0]}
}
