#!/usr/bin/env bash
# Fuzzes the saved-game reader and the BMP reader with libFuzzer, each for half
# of a bounded time (FUZZ_SECONDS, 60 by default, in all), starting from the
# committed seeds and, for the pictures, the ten the build draws. Builds with
# clang in its own folder (build-fuzz), without the GUI, so the gcc builds are
# untouched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${FUZZ_SECONDS:-60}
build=build-fuzz

# Everything the targets link is instrumented for coverage and the sanitizers
# (the fuzz preset); only the targets themselves link libFuzzer's main.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

# fuzz <what> <program> <seeds folder> <libFuzzer options...>
fuzz() {
  local que=$1 programa=$2 semillas=$3
  shift 3
  echo "== fuzzing ${que} for $((seconds / 2)) s"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$programa" "$semillas" -max_total_time=$((seconds / 2)) -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build"/ -print_final_stats=1 "$@"
}

mkdir "$corpus/partidas" "$corpus/imagenes"
cp tests/app/fuzz/semillas/*.jt2 "$corpus/partidas"/
fuzz "the saved-game reader" "$build"/tests/app/fuzz_partidaguardada "$corpus/partidas" \
  tests/app/fuzz/semillas -max_len=4096

cp tests/ficheros/fuzz/semillas/*.bmp "$build"/bin/*.bmp "$corpus/imagenes"/
fuzz "the BMP reader" "$build"/tests/ficheros/fuzz_imagenbmp "$corpus/imagenes" \
  tests/ficheros/fuzz/semillas -max_len=80000
