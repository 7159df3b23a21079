#!/usr/bin/env bash
# Installs what the browser build and its test need, when any is missing:
# Debian's emscripten and chromium, npm for the test's packages, and the
# desktop build's packages (the test compares with the desktop program).
set -euo pipefail
exec bash "$(dirname "$0")/install-packages.sh" web
