#!/usr/bin/env bash
# Writes app/startup_order.txt: the functions that the table commands run,
# from the program's start to its exit, which the link places together at
# the front of the program so that a table command maps few pages of code.
# Run it after a change that moves much of what a table command runs (the
# program links with a stale list all the same, only starting more slowly).
# Needs valgrind (apt-get install valgrind) and a build of the program:
#   bash tools/make_startup_order.sh build
set -euo pipefail
# One order of names for sort and comm, whatever the language.
export LC_ALL=C
build=${1:?usage: make_startup_order.sh BUILD_FOLDER}
program="$build/vorsa"
list=app/startup_order.txt
command -v valgrind >/dev/null || { echo "make_startup_order.sh: needs valgrind" >&2; exit 1; }
[ -x "$program" ] || { echo "make_startup_order.sh: no program at $program" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The commands of the speed table first, the shortest first: what they share
# comes at the very front.
runs=(
  "declinar rosa rosae --genero f"
  "declinar rosa"
  "declinar bonus bona bonum --formato json"
  "declinar bonus bona bonum --grados --formato csv"
  "conjugar amo amavi amatum --conjugacion 1 --modo subjuntivo --tiempo imperfecto --formato csv"
  "conjugar amo amavi amatum --conjugacion 1"
  "conjugar amo amavi amatum --conjugacion 1 --formato json"
  "conjugar amo"
)
# Only the program's own functions, each once: those of each run not met in
# an earlier one, in the order of their names, so that the list changes only
# where what the commands run does.
nm --defined-only "$program" | awk '$2 ~ /^[tTwW]$/ {print $3}' | sort -u >"$work/defined"
# Where the program starts and the C runtime's own calls before main and
# after it, which the profile does not name.
printf '%s\n' __do_global_dtors_aux _start frame_dummy >"$work/met"
{
  echo "# Written by tools/make_startup_order.sh: the functions the table commands"
  echo "# run, in the order the link places them at the front of the program."
  cat "$work/met"
  i=0
  for run in "${runs[@]}"; do
    i=$((i + 1))
    # shellcheck disable=SC2086 # the words of a run are its arguments
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/run$i" "$program" $run >/dev/null 2>&1
    # A function is named once, at its first mention, as "fn=(N) NAME".
    sed -n 's/^c\{0,1\}fn=([0-9]*) //p' "$work/run$i" | sort -u | comm -12 - "$work/defined" |
      comm -23 - "$work/met" >"$work/new"
    cat "$work/new"
    sort -u "$work/met" "$work/new" -o "$work/met"
  done
} >"$list"
echo "$list: $(grep -vc '^#' "$list") functions"
