#!/usr/bin/env bash
# Installs the Debian packages of the groups given (build, run, package, test,
# fresh; see scripts/packages.txt) that are missing, without their
# recommendations.
# Usage: install-deps.sh GROUP...   e.g. install-deps.sh build run
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lista=$here/packages.txt
[ $# -gt 0 ] || { echo "Uso: $0 GRUPO... (build, run, package, test, fresh)" >&2; exit 2; }
grupos=$(awk '!/^[[:space:]]*(#|$)/ { print $1 }' "$lista" | sort -u)
for g in "$@"; do
  grep -qx -- "$g" <<<"$grupos" || { echo "$0: no hay un grupo «$g» en $lista" >&2; exit 2; }
done
mapfile -t wanted < <(awk -v pedidos=" $* " '!/^[[:space:]]*(#|$)/ && index(pedidos, " " $1 " ") { print $2 }' "$lista" | sort -u)
# instalado <name>: the package is installed under that name.
instalado() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing=()
for linea in "${wanted[@]}"; do
  # A line may name a package as each release calls it (a|b): any of them counts.
  IFS='|' read -ra nombres <<<"$linea"
  hay=""
  for p in "${nombres[@]}"; do instalado "$p" && { hay=1; break; }; done
  [ -n "$hay" ] || missing+=("${nombres[0]}")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Instalando paquetes: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
