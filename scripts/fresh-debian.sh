#!/usr/bin/env bash
# Meets the project as a newcomer does: makes a fresh Debian root of the
# release given, 13 (trixie, today's stable) unless told 12 (bookworm)
# (debootstrap --variant=minbase, from the mirror this machine's apt uses),
# copies the committed tree into it as a clone made under umask 002 is
# (group-writable: files 0664, folders 0775) and runs one of the README's
# commands there, as root.
#
#   run   ./scripts/run.sh on a bare X display, the program its only client
#         (no window manager): the window must show within a time limit; it
#         is then closed through its close box and the command must end with
#         0, having asked for no package of the test group.
#   test  ./scripts/test.sh, which must end with 0.
#
# The pristine root of each release is kept as a tarball in
# $TABLEXO_FRESH_CACHE (by default /var/cache/tablexo-fresh) and made again when it is missing, damaged or a
# month old; every run starts from a new copy of it, in a folder of its own
# under /var/tmp that is removed at the end, with every mount made in it,
# also when the run is interrupted. Uncommitted changes are left out.
# TABLEXO_FRESH_LIMITE changes the run's time limit for the window (300 s).
# Usage (as root): scripts/fresh-debian.sh run|test [trixie|bookworm]
set -euo pipefail
modo=${1:-}
version=${2:-trixie}
case "$modo" in
run | test) ;;
*) echo "Uso: $0 run|test [trixie|bookworm]" >&2; exit 2 ;;
esac
case "$version" in
trixie) debian="Debian 13" ;;
bookworm) debian="Debian 12" ;;
*) echo "Uso: $0 run|test [trixie|bookworm]: no se prueba la versión «$version»" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "$0: hay que ejecutarlo como root (debootstrap, chroot, mount)" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/scripts/xvfb.sh"     # corre, esperar_a, xvfb
source "$repo/scripts/paquetes.sh" # paquetes_de, instalados
cache=${TABLEXO_FRESH_CACHE:-/var/cache/tablexo-fresh}
base=$cache/$version-minbase.tar
# Seconds from run.sh's start to the window, installing and building included.
limite_ventana=${TABLEXO_FRESH_LIMITE:-300}
limite_cierre=30   # seconds from the close request to the program's end

segundos() { echo "${EPOCHREALTIME//[!0-9]/}"; }     # in microseconds, whatever the locale
desde() { echo $((($(segundos) - $1) / 1000000)); } # whole seconds since a segundos mark
inicio=$(segundos)

# ---- cleaning up: what the run started, then its mounts, then its folder ----
trabajo=""
raiz=""
hijo=""
cola=""
socket=""
parcial=""
nuestros() { # what this run started, at any depth, and whatever runs in a root of its folder
  local aqui=$BASHPID # this look itself, which is left out
  {
    ps -e -o pid=,ppid= | awk -v yo=$$ -v aqui="$aqui" '{ padre[$1] = $2 }
      END { for (p in padre) { q = p; while (q in padre && q != yo && q != aqui && q > 1) q = padre[q]
                               if (q == yo && p != yo) print p } }'
    find /proc -mindepth 2 -maxdepth 2 -name root \( -lname "$trabajo" -o -lname "$trabajo/*" \) \
      2>/dev/null | cut -d/ -f3
  } | sort -u
}
montado_dentro() { # the mount points in or under $1 (spaces come escaped as \040)
  awk -v d="$1" '$5 == d || index($5, d "/") == 1 { print $5 }' /proc/self/mountinfo
}
desmontar_dentro() { # unmounts them, the innermost first
  local m
  for m in $(montado_dentro "$1" | sort -r); do umount "$m"; done
}
sin_nuestros() { [ -z "$(nuestros)" ]; }
limpiar() {
  local r=$? _
  trap - EXIT INT TERM
  set +e
  # The display's socket is unbound first: the display removes it as it ends.
  [ -n "$socket" ] && umount "$socket"
  # shellcheck disable=SC2046
  kill $(nuestros) 2>/dev/null
  esperar_a 5 sin_nuestros
  # shellcheck disable=SC2046
  kill -KILL $(nuestros) 2>/dev/null
  esperar_a 5 sin_nuestros
  wait 2>/dev/null
  [ -n "$parcial" ] && rm -f "$parcial" "$parcial.sha256"
  if [ -n "$trabajo" ]; then
    if [ -n "$(montado_dentro "$trabajo")" ]; then
      umount -R "$trabajo" || { sleep 1; desmontar_dentro "$trabajo"; }
    fi
    if [ -n "$(montado_dentro "$trabajo")" ]; then
      echo "FALLO: $trabajo sigue teniendo montajes; no se borra:" >&2
      montado_dentro "$trabajo" >&2
      r=1
    else
      rm -rf --one-file-system "$trabajo"
    fi
  fi
  exit "$r"
}
trap limpiar EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# aparte <command...>: runs it in the background and waits, so that a signal
# is acted on at once, not when the command ends; the command's status.
aparte() {
  "$@" &
  hijo=$!
  local r=0
  wait "$hijo" || r=$?
  hijo=""
  return "$r"
}

echo "== a fresh $debian root ($modo)"
"$repo/scripts/install-deps.sh" fresh
[ -z "$(git -C "$repo" status --porcelain --untracked-files=no)" ] ||
  echo "Aviso: los cambios sin confirmar no se copian; se prueba el último commit." >&2

# The mirrors this machine's apt uses (deb.debian.org when it names none).
fuentes=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list \
  2>/dev/null | grep -v '^[[:space:]]*#' || true)
espejo=$(grep -oE 'https?://[^ ]+/debian/?( |$)' <<<"$fuentes" | head -n1 | tr -d ' ' || true)
espejo=${espejo:-http://deb.debian.org/debian}
seguridad=$(grep -oE 'https?://[^ ]+/debian-security/?( |$)' <<<"$fuentes" | head -n1 | tr -d ' ' || true)
seguridad=${seguridad:-http://deb.debian.org/debian-security}

trabajo=$(mktemp -d /var/tmp/tablexo-fresh.XXXXXX)
# Every mount made below lies under this one, private, so that none of them
# reaches the host's mounts and one recursive unmount takes them all.
mount --bind "$trabajo" "$trabajo"
mount --make-rprivate "$trabajo"

# ---- the pristine root, from the cache or made anew ----
mkdir -p "$cache"
exec 9>"$cache/$version.lock"
flock 9 # one run at a time checks or makes it
if [ -f "$base" ] && [ -f "$base.sha256" ] && [ -z "$(find "$base" -mtime +30)" ] &&
  (cd "$cache" && sha256sum --quiet -c "$base.sha256" >/dev/null 2>&1); then
  echo "pristine root: $base"
else
  echo "making the pristine root with debootstrap from $espejo"
  rm -f "$base" "$base.sha256"
  nueva=$trabajo/debootstrap
  debootstrap --variant=minbase "$version" "$nueva" "$espejo" >"$trabajo/debootstrap.log" 2>&1 &
  hijo=$!
  wait "$hijo" || { tail -n 30 "$trabajo/debootstrap.log" >&2; echo "FALLO: debootstrap" >&2; exit 1; }
  hijo=""
  desmontar_dentro "$nueva"
  parcial=$base.part
  aparte tar --numeric-owner --xattrs -C "$nueva" -cf "$parcial" .
  suma=$(sha256sum <"$parcial")
  echo "${suma%% *}  $(basename "$base")" >"$parcial.sha256"
  mv "$parcial" "$base"
  mv "$parcial.sha256" "$base.sha256"
  parcial=""
  rm -rf --one-file-system "$nueva"
  echo "pristine root made in $(desde "$inicio") s"
fi
raiz=$trabajo/raiz
mkdir "$raiz"
aparte tar --numeric-owner --xattrs -C "$raiz" -xpf "$base"
exec 9>&-

# What a freshly installed machine has: its network settings and the
# release's updates and security mirrors beside the main one.
cp -L /etc/resolv.conf "$raiz/etc/resolv.conf"
rm -f "$raiz/etc/apt/sources.list"
cat >"$raiz/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $espejo
Suites: $version $version-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $seguridad
Suites: $version-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
mount -t proc proc "$raiz/proc"
mount -t sysfs -o ro sysfs "$raiz/sys"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$raiz/dev/pts"
ln -sf pts/ptmx "$raiz/dev/ptmx"
mount -t tmpfs -o nosuid,nodev,mode=1777 shm "$raiz/dev/shm"

# The committed tree, as a clone made under umask 002 has it.
git -C "$repo" archive --format=tar --prefix=tablexo/ HEAD | tar -C "$raiz/root" -xpf -
echo "root ready in $(desde "$inicio") s: $trabajo"

# en_raiz <command>: runs the shell command in the copy, inside the root, with
# a fresh login's environment plus the given variables.
en_raiz() {
  local orden=$1
  shift
  chroot "$raiz" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
    /bin/bash -c "cd /root/tablexo && $orden"
}
paquetes() { chroot "$raiz" dpkg-query -f '.\n' -W | wc -l; }
instalando() { # seconds dpkg took in the root, from the first install to the end of the last
  local primero ultimo
  primero=$(sed -n 's/^Start-Date: //p' "$raiz/var/log/apt/history.log" 2>/dev/null | head -n1)
  ultimo=$(sed -n 's/^End-Date: //p' "$raiz/var/log/apt/history.log" 2>/dev/null | tail -n1)
  if [ -n "$primero" ] && [ -n "$ultimo" ]; then
    echo $(($(date -d "$ultimo" +%s) - $(date -d "$primero" +%s)))
  else
    echo "?"
  fi
}

if [ "$modo" = test ]; then
  echo "== ./scripts/test.sh in the fresh root"
  t=$(segundos)
  r=0
  aparte en_raiz ./scripts/test.sh </dev/null || r=$?
  echo "== figures (test)"
  echo "test command time: $(desde "$t") s (exit code $r)"
  echo "of which unpacking and setting up packages: $(instalando) s"
  echo "packages in the root: $(paquetes)"
  [ "$r" -eq 0 ] || { echo "FALLO: ./scripts/test.sh terminó con $r en la raíz nueva" >&2; exit 1; }
  echo "fresh $debian, test command: bien"
  exit 0
fi

# ---- run: the window on a bare display, closed by its close box ----
cerrar=$trabajo/cerrar_ventana
g++ -O1 -o "$cerrar" "$repo/tests/e2e/cerrar_ventana.cpp" -lX11

xvfb "$trabajo" 1280x1024 || { cat "$trabajo/servidor" >&2; echo "FALLO: Xvfb no ha arrancado" >&2; exit 1; }
n=${DISPLAY#:}
mkdir -m 1777 "$raiz/tmp/.X11-unix"
touch "$raiz/tmp/.X11-unix/X$n"
socket=$raiz/tmp/.X11-unix/X$n
mount --bind "/tmp/.X11-unix/X$n" "$socket"

# clientes: how many clients the display has, read off the kernel's socket
# table, without connecting. The watcher connects only while someone else
# is: a short-lived client that is the last to leave makes the server reset,
# which could make the program's own start fail, or hide that it fails.
clientes() {
  awk -v p="/tmp/.X11-unix/X$n" '$6 == "03" && ($8 == p || $8 == "@" p)' /proc/net/unix | wc -l
}

echo "== ./scripts/run.sh in the fresh root, on the bare display :$n"
registro=$trabajo/run.log
t=$(segundos)
en_raiz ./scripts/run.sh DISPLAY=":$n" </dev/null >"$registro" 2>&1 &
hijo=$!
tail -n +1 -f --pid="$hijo" "$registro" &
cola=$!
# ventana_a_la_vista: sets ventana to the program's window once it shows; 2
# once the run command has ended.
ventana=""
ventana_a_la_vista() {
  corre "$hijo" || return 2
  [ "$(clientes)" -gt 0 ] || return 1
  ventana=$(DISPLAY=":$n" xdotool search --onlyvisible --name '^Tablexo' 2>/dev/null | head -n1 || true)
  [ -n "$ventana" ]
}
r=0
esperar_a "$limite_ventana" ventana_a_la_vista || r=$?
if [ "$r" -eq 2 ]; then
  r=0
  wait "$hijo" || r=$?
  hijo=""
  wait "$cola" || true # the log's last lines
  cola=""
  if grep -q "no se puede abrir la pantalla" "$registro"; then
    echo "FALLO: el programa no pudo abrir la pantalla siendo su único cliente (código $r)" >&2
  else
    echo "FALLO: ./scripts/run.sh terminó con $r sin mostrar la ventana" >&2
  fi
  exit 1
fi
[ "$r" -eq 0 ] || { echo "FALLO: la ventana no apareció en $limite_ventana s" >&2; exit 1; }
a_la_ventana=$(desde "$t")
echo "== the window $ventana showed after $a_la_ventana s; closing it through its close box"
DISPLAY=":$n" "$cerrar" "$ventana"
esperar_a "$limite_cierre" no_corre "$hijo" ||
  { echo "FALLO: el programa sigue abierto $limite_cierre s después de pedirle el cierre" >&2; exit 1; }
r=0
wait "$hijo" || r=$?
hijo=""
wait "$cola" || true
cola=""

# The test group's packages in the root: none may have been asked for; one
# that a package of the program's depends on comes all the same (GTK's
# pictures bring shared-mime-info), and is only told.
pedidos=$(chroot "$raiz" apt-mark showmanual)
sobran=()
dependencias=()
while read -r p; do
  if grep -qx -- "$p" <<<"$pedidos"; then sobran+=("$p"); else dependencias+=("$p"); fi
done < <(paquetes_de "$raiz/root/tablexo/scripts/packages.txt" test | while read -r q; do instalados "$q" "$raiz"; done)

echo "== figures (run)"
echo "time to the window: $a_la_ventana s from ./scripts/run.sh's start (limit $limite_ventana s), $(desde "$inicio") s in all"
echo "of which unpacking and setting up packages: $(instalando) s"
echo "run command's exit code after the close box: $r"
echo "packages in the root: $(paquetes)"
[ "$r" -eq 0 ] || { echo "FALLO: ./scripts/run.sh terminó con $r tras cerrar la ventana" >&2; exit 1; }
[ ${#dependencias[@]} -eq 0 ] ||
  echo "test group's packages there only as dependencies of the run command's: ${dependencias[*]}"
[ ${#sobran[@]} -eq 0 ] ||
  { echo "FALLO: ./scripts/run.sh instaló paquetes del grupo test: ${sobran[*]}" >&2; exit 1; }
echo "fresh $debian, run command: bien"
