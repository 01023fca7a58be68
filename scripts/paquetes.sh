# Sourced by scripts/install-deps.sh and scripts/fresh-debian.sh: reading the
# lists of packages (scripts/packages.txt) and what dpkg has installed.

# grupos_de <list>: the groups the list names, one a line.
grupos_de() { awk '!/^[[:space:]]*(#|$)/ { print $1 }' "$1" | sort -u; }

# paquetes_de <list> <group...>: the packages of those groups, one a line,
# each once. A line may name a package as each release calls it, a|b, which
# comes as it is written.
paquetes_de() {
  local lista=$1
  shift
  awk -v pedidos=" $* " '!/^[[:space:]]*(#|$)/ && index(pedidos, " " $1 " ") { print $2 }' "$lista" | sort -u
}

# instalados <package> [<root>]: the names of the package (a|b: any of them)
# that dpkg has installed, here or in the root given, one a line; none when
# it has none of them.
instalados() {
  local nombres nombre
  IFS='|' read -ra nombres <<<"$1"
  for nombre in "${nombres[@]}"; do
    # shellcheck disable=SC2016
    dpkg-query --admindir="${2:-}/var/lib/dpkg" -W -f='${Status}' "$nombre" 2>/dev/null |
      grep -q 'install ok installed' && echo "$nombre"
  done
  return 0
}
