#!/usr/bin/env bash
# Runs the whole-run benchmarks on a private Xvfb display with no window
# manager. Usage: window_times.sh RUNS_BENCH VORSA BARE_WINDOW PNG_FLOOR [flags]
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# Settings of the run's own, so the user's letter style cannot change the figures.
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
"$@"
