#!/usr/bin/env bash
# Installs the Debian packages of the groups given (build, run, package, test,
# fresh; see scripts/packages.txt) that are missing, without their
# recommendations.
# Usage: install-deps.sh GROUP...   e.g. install-deps.sh build run
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/paquetes.sh"
lista=$here/packages.txt
[ $# -gt 0 ] || { echo "Uso: $0 GRUPO... (build, run, package, test, fresh)" >&2; exit 2; }
grupos=$(grupos_de "$lista")
for g in "$@"; do
  grep -qx -- "$g" <<<"$grupos" || { echo "$0: no hay un grupo «$g» en $lista" >&2; exit 2; }
done
missing=()
while read -r paquete; do
  # A package named as each release calls it (a|b) is installed under its first name.
  [ -n "$(instalados "$paquete")" ] || missing+=("${paquete%%|*}")
done < <(paquetes_de "$lista" "$@")
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Instalando paquetes: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
