#!/usr/bin/env bash
# Rewrites the committed reference snapshots under tests/reference/ from a
# build of the program. Run it only when a change is meant to change what is
# drawn, and look at the new pictures before committing them.
# Usage: tools/update_reference_snapshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
if [ ! -x "$build/vorsa" ] || [ ! -f "$build/ayuda.txt" ]; then
  echo "update_reference_snapshots: $build has no built vorsa and ayuda.txt" >&2
  exit 2
fi
reference=$(realpath tests/reference)
for script in "$reference"/*.keys; do
  name=$(basename "$script" .keys)
  shots="$reference/$name"
  rm -rf "$shots"
  mkdir "$shots"
  # The help pages come from ayuda.txt in the working folder.
  status=0
  (cd "$build" && ./vorsa --headless "$script" --out "$shots") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "update_reference_snapshots: $name.keys ended with status $status, not by leaving the program" >&2
    exit 1
  fi
  echo "$name: $(find "$shots" -name '*.png' | wc -l) shots"
done
