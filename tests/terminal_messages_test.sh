#!/usr/bin/env bash
# What the program itself says on the terminal where its output cannot go:
# to a full disk or a closed standard output every command says so in one
# Spanish line with the system's reason and ends with status 2; with no
# display to open, the window says so in its one line.
# Usage: terminal_messages_test.sh VORSA window|no-window
set -uo pipefail
vorsa=$1
window=${2:-window}
# The system's reasons as the C library says them with no translation.
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Runs VORSA with the arguments after the first three: standard output
# redirected as REDIRECT says ("full" or "closed"), expecting STATUS and
# exactly the line LINE on standard error.
expect() {
  local redirect=$1 status=$2 line=$3 actual=0
  shift 3
  if [ "$redirect" = full ]; then
    "$vorsa" "$@" >/dev/full 2>"$work/err" || actual=$?
  else
    "$vorsa" "$@" >&- 2>"$work/err" || actual=$?
  fi
  if [ "$actual" -ne "$status" ] || [ "$(cat "$work/err")" != "$line" ]; then
    echo "vorsa $* (standard output $redirect): status $actual, said:"
    cat "$work/err"
    echo "expected status $status and: $line"
    failed=1
  fi
}

full="vorsa: no se pudo escribir la salida: No space left on device"
closed="vorsa: no se pudo escribir la salida: Bad file descriptor"
for redirect in full closed; do
  line=$([ "$redirect" = full ] && echo "$full" || echo "$closed")
  expect "$redirect" 2 "$line" --help
  expect "$redirect" 2 "$line" --version
  expect "$redirect" 2 "$line" declinar --ayuda
  expect "$redirect" 2 "$line" declinar rosa rosae --genero f
  expect "$redirect" 2 "$line" conjugar amo amavi amatum --conjugacion 1 --formato json
done
# A closed standard output is never taken for a file: the snapshots and
# the settings go where they belong.
printf '618<ENTER><SHOT s>1' | "$vorsa" --headless - --out "$work/fotos" --ajustes "$work/ajustes.conf" >&- \
  2>"$work/err" || { echo "a headless run with standard output closed failed:"; cat "$work/err"; failed=1; }
grep -q "acusativo_singular_temas_i = im" "$work/ajustes.conf" || { echo "the settings went astray"; failed=1; }
[ -s "$work/fotos/s.png" ] || { echo "the snapshot went astray"; failed=1; }

# No display: the window module loads, and no video driver opens.
[ "$window" = window ] || exit "$failed"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$vorsa" --window 2>"$work/err" || status=$?
if [ "$status" -ne 1 ] ||
  ! grep -qx "vorsa: no se puede abrir ninguna pantalla (x11, kmsdrm); prueba con --headless" "$work/err"; then
  echo "with no display: status $status, said:"
  cat "$work/err"
  failed=1
fi
exit "$failed"
