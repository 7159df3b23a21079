#!/usr/bin/env bash
# "Instrucciones" finds the help text wherever the program is started: from
# the project folder and from "/" it is the one the build put beside the
# executable (or an installed one).
# Usage: help_places_test.sh VORSA PROJECT_FOLDER
set -euo pipefail
vorsa=$(realpath "$1")
project=$2
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
for start in "$project" /; do
  (cd "$start" && printf '2<SHOT help>' | "$vorsa" --headless - --out "$shots") || [ $? -eq 3 ]
  if ! grep -q "Bienvenido" "$shots/help.txt"; then
    echo "help test: no help text when started in $start:"
    cat "$shots/help.txt"
    exit 1
  fi
  rm -f "$shots"/help.*
done
