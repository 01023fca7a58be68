#!/usr/bin/env bash
# Installs what building and playing need (scripts/install-deps.sh build run:
# no test tools), builds the program and its pictures in a build of its own
# (build-run, without tests or benchmarks) and starts it from there, where
# its pictures lie beside it, passing on its arguments (a saved match to
# open, --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh build run
cmake --preset run >/dev/null
cmake --build --preset run -j"$(nproc)"
exec build-run/bin/tablexo "$@"
