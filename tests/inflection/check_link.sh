#!/usr/bin/env bash
# The inflection tests must run without the screen: no SDL or libpng among
# the shared libraries, and no symbol of the screen model, the writer or a
# platform in the executable.
set -euo pipefail
binary=$1
if ldd "$binary" | grep -Ei 'libSDL|libpng|libX11'; then
  echo "the inflection tests load a display or picture library" >&2
  exit 1
fi
if nm -C "$binary" | grep -E 'vorsa::(Screen|VectorWriter|Platform|HeadlessPlatform|SdlPlatform|Program)\b'; then
  echo "the inflection tests contain screen code" >&2
  exit 1
fi
echo "links only the Latin"
