#!/usr/bin/env bash
# Installs what building and running need, builds the program alone and
# starts it in the build folder, where the help text "ayuda.txt" lies.
# Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORSA_BUILD_TESTS=OFF -DVORSA_BUILD_BENCH=OFF >/dev/null
cmake --build build --target vorsa vorsa_help
cd build
exec ./vorsa "$@"
