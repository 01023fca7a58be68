#!/usr/bin/env bash
# Installs everything the project needs (scripts/install-deps.sh build run
# package test), builds it and runs every test: the plain build (warnings as
# errors, with the benchmark), the Debian package made from a group-writable
# copy of the tree, and made twice more to the same bytes, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers for a
# bounded time. Window tests run on a private Xvfb display under the openbox
# window manager, as on a desktop. The builds are the presets of
# CMakePresets.json.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh build run package test

jobs=$(nproc)
source scripts/xvfb.sh
start_xvfb

echo "== build"
cmake --preset plain >/dev/null
cmake --build --preset plain -j"$jobs"
echo "== tests"
ctest --preset plain -j"$jobs"

echo "== Debian package"
# (the unpacked program's board read with the window tests' reader of pictures, built above)
TABLEXO_PIXELES=$root/build/tests/e2e/pixeles/pixeles tests/paquete/paquete.sh build-paquete
echo "== the Debian package, reproducible"
tests/paquete/reproducible.sh build-repro

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j"$jobs"
ctest --preset sanitizers -j"$jobs"

echo "== fuzzing"
scripts/fuzz.sh
