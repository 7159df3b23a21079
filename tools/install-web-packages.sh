#!/usr/bin/env bash
# Installs what the browser build and its test need, when any is missing:
# Debian's emscripten and chromium, npm for the test's packages, and the
# desktop build's packages (the test compares with the desktop program).
set -euo pipefail
web_packages=(emscripten chromium)
# A node from elsewhere brings its own npm; Debian's comes apart.
command -v npm >/dev/null || web_packages+=(npm)
exec bash "$(dirname "$0")/install-packages.sh" "${web_packages[@]}"
