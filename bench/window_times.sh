#!/usr/bin/env bash
# Times the real window under Xvfb: opening to the first frame, and key to
# presented frame (palette conversion and texture upload included) over a
# walk through the heaviest table screens; then the peak memory of a
# headless run of the same walk. Usage: window_times.sh VORSA CLOSE_WINDOW
set -euo pipefail
vorsa=$1
close_window=$2
work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy
# Settings of the run's own, so the user's letter style cannot change the figures.
export XDG_CONFIG_HOME="$work/config"

VORSA_REPORT_TIMES=1 "$vorsa" --window 2>"$work/times" &
pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
sleep 0.5
press() { for key in "$@"; do xdotool key --window "$window" "$key"; sleep 0.05; done; }
# The verbal menu, the five conjugations through every tense, then amo's
# present system through every mood, and back.
press 4 4 Right Right Right Right Right Right Right Right Right Right Right Right Right Right Escape
press 2 1 2 Right Right Right Right Right Right Escape Escape
"$close_window" "$window"
wait "$pid"

grep "first frame" "$work/times"
grep "key to frame" "$work/times" | awk '{print $5}' | sort -n |
  awk '{ v[NR] = $1; sum += $1 } END { printf "vorsa: key to frame over %d keys: median %.2f ms, mean %.2f ms, worst %.2f ms\n", NR, v[int((NR + 1) / 2)], sum / NR, v[NR] }'

printf '44<RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><ESC>212<RIGHT><RIGHT><ESC><ESC><ESC>' >"$work/walk"
/usr/bin/time -f "vorsa: peak memory of a headless run %M KiB" "$vorsa" --headless "$work/walk" --out "$work" 2>&1 >/dev/null | tail -n 1
