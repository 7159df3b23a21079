#!/usr/bin/env bash
# Installs what is missing, builds Vorsa and starts it in the build folder,
# where the help text "ayuda.txt" lies. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
cd build
exec ./vorsa "$@"
