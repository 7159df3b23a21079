#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# when any is missing; with "run", only those that building and running the
# program need; with "web", those of the browser build and its test too.
# Runs apt-get as root, or through sudo.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config lld
  libsdl2-dev libpng-dev
)
if [ "${1:-}" != run ]; then
  packages+=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libx11-dev libxdamage-dev libxtst-dev xvfb xdotool x11-xserver-utils imagemagick
    clang-14 libclang-rt-14-dev dpkg-dev whitakers-words zlib1g-dev
  )
fi
if [ "${1:-}" = web ]; then
  packages+=(emscripten chromium)
  # A node from elsewhere brings its own npm; Debian's comes apart.
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
