#!/usr/bin/env bash
# Each kind of run maps only the libraries it uses: a table command no C++
# runtime, no PNG writer and no window libraries; a headless run the PNG
# writer only once it takes a snapshot. A program whose snapshot module is
# missing says so and fails, instead of reporting pictures it never wrote.
# Usage: loaded_libraries_test.sh VORSA own-runtime|shared-runtime
# (a sanitizer build keeps the shared C++ runtime: that is not looked for).
set -euo pipefail
vorsa=$(realpath "$1")
runtime="libstdc\+\+|"
[ "${2:-own-runtime}" = own-runtime ] || runtime=""
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The shared objects a run maps, one a line.
loaded() { LD_DEBUG=files "$@" 2>&1 >/dev/null | sed -n 's/.*file=\([^ ]*\) \[0\];  \(needed\|dynamically loaded\) by.*/\1/p' | sort -u; }
refuse() {  # refuse WHAT PATTERN LIST
  if grep -E "$2" <<<"$3"; then
    echo "loaded libraries test: $1 mapped the libraries above"
    exit 1
  fi
}
require() {  # require WHAT PATTERN LIST
  if ! grep -qE "$2" <<<"$3"; then
    echo "loaded libraries test: $1 did not map $2; it mapped:"
    echo "$3"
    exit 1
  fi
}

for command in "declinar rosa rosae --genero f" "conjugar amo amavi amatum --conjugacion 1 --formato json"; do
  # shellcheck disable=SC2086
  refuse "vorsa $command" "${runtime}libpng|libz|libSDL2|vorsa-" "$(loaded "$vorsa" $command)"
done

printf '1' >"$work/no-shot"
list=$(loaded "$vorsa" --headless "$work/no-shot" --out "$work/shots" || true)
refuse "a headless run without snapshots" "${runtime}libpng|libz|libSDL2|vorsa-" "$list"
printf '<SHOT menu>' >"$work/shot"
list=$(loaded "$vorsa" --headless "$work/shot" --out "$work/shots" || true)
require "a headless run with a snapshot" "vorsa-snapshot.so" "$list"
refuse "a headless run with a snapshot" "${runtime}libSDL2|vorsa-window" "$list"
test -s "$work/shots/menu.png"

# The program alone, without its modules beside it or installed.
mkdir "$work/alone"
cp "$vorsa" "$work/alone/vorsa"
status=0
"$work/alone/vorsa" --headless "$work/shot" --out "$work/alone-shots" 2>"$work/errors" || status=$?
if [ "$status" -ne 2 ] || ! grep -q "no se puede cargar el módulo vorsa-snapshot.so" "$work/errors" ||
  [ -e "$work/alone-shots/menu.png" ]; then
  echo "loaded libraries test: without its snapshot module the run ended with $status:"
  cat "$work/errors"
  exit 1
fi
echo "loaded libraries test: passed"
