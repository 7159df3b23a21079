#!/usr/bin/env bash
# The real window under Xvfb: keys typed through the X server reach the
# menus, the title bar and the highlight show their colours, the program
# uses no CPU while it waits for a key, the configuration screen's choices
# go to the settings file under XDG_CONFIG_HOME, a key that changes nothing
# presents no frame, and a close request ends it with 0; then full screen
# with no window manager: the whole picture is on the display.
# Usage: window_test.sh VORSA CLOSE_WINDOW
set -euo pipefail
vorsa=$1
close_window=$2
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "window test: $tool is missing (install xvfb, xdotool and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
vorsa_pid=
cleanup() {
  [ -n "$vorsa_pid" ] && kill "$vorsa_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
export LC_ALL=C.UTF-8
export SDL_AUDIODRIVER=dummy
# A settings file of the test's own, damaged: start-up names it and its
# line on stderr and goes on with the defaults.
export XDG_CONFIG_HOME="$work/config"
settings="$XDG_CONFIG_HOME/vorsa/ajustes.conf"
# The practice's progress of the test's own too, never the user's.
export XDG_DATA_HOME="$work/data"
mkdir -p "$(dirname "$settings")"
echo "estilo_letra = 9" >"$settings"

fail() {
  echo "window test: $*"
  exit 1
}

# Waits up to 10 s for a visible window of the program; its id goes to
# `window` (empty when none appeared).
find_window() {
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$vorsa_pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
}

# Waits up to 10 s for the program to end after a close request; its status
# goes to `status`. A program that goes on is a failure, not a hang.
wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$vorsa_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$vorsa_pid" 2>/dev/null; then
    echo "window test: windows of the program: $(xdotool search --pid "$vorsa_pid" 2>/dev/null | tr '\n' ' ')"
    fail "$1"
  fi
  status=0
  wait "$vorsa_pid" || status=$?
  vorsa_pid=
}

# VORSA_REPORT_TIMES: the program tells how many frames answered each key.
VORSA_REPORT_TIMES=1 "$vorsa" --window >"$work/vorsa.log" 2>&1 &
vorsa_pid=$!
find_window
[ -n "$window" ] || fail "no window appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
for _ in $(seq 50); do
  grep -q "$settings:1: " "$work/vorsa.log" && break
  sleep 0.1
done
grep -q "$settings:1: " "$work/vorsa.log" || fail "start-up did not report the damaged settings file"

# Whether the area WIDTHxHEIGHT+X+Y of a picture holds a pixel of colour rrggbb.
area_has_colour() {
  convert "$1" -crop "$2" +repage -unique-colors txt:- | tr 'A-F' 'a-f' | grep -q "#$3"
}
# Whether the cell at text row, column of the window holds a pixel of colour rrggbb.
cell_has_colour() {
  import -window "$window" "$work/shot.png"
  area_has_colour "$work/shot.png" "8x16+$((($2 - 1) * 8))+$((($1 - 1) * 16))" "$3"
}

# Waits up to 5 s for the cell at text row, column to show colour rrggbb,
# so that a key answered late on a busy machine is not taken for one not
# answered.
wait_for_cell_colour() {
  for _ in $(seq 25); do
    cell_has_colour "$1" "$2" "$3" && return 0
    sleep 0.2
  done
  return 1
}

title_colour=5d8561      # palette entry 2
form_colour=85ae89       # palette entry 3
highlight_colour=ffffff  # palette entry 15
wait_for_cell_colour 1 3 "$title_colour" || fail "the title bar is not in colour 2"
wait_for_cell_colour 18 33 "$highlight_colour" || fail "the main menu does not highlight option 4"

xdotool key --window "$window" 3
wait_for_cell_colour 17 30 "$highlight_colour" || fail "3 did not open the nominal menu"
xdotool key --window "$window" Escape
wait_for_cell_colour 18 33 "$highlight_colour" || fail "ESC did not return to the main menu"

# A letter the main menu does not use changes nothing, so it presents no
# frame; the keys before it (3 and ESC) each presented theirs. Each key's
# line is written once the program waits for the next key.
xdotool key --window "$window" x
for _ in $(seq 50); do
  grep -q "^vorsa: key 3 answered" "$work/vorsa.log" && break
  sleep 0.1
done
grep -q "^vorsa: key 3 answered" "$work/vorsa.log" || fail "the program did not answer the key x"
grep -qx "vorsa: key 1 answered with 1 frames" "$work/vorsa.log" || fail "3 did not present one frame"
grep -qx "vorsa: key 2 answered with 1 frames" "$work/vorsa.log" || fail "ESC did not present one frame"
grep -qx "vorsa: key 3 answered with 0 frames" "$work/vorsa.log" ||
  fail "x on the main menu presented a frame: $(grep '^vorsa: key 3' "$work/vorsa.log")"

ticks() { awk '{print $14 + $15}' "/proc/$vorsa_pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hertz=$(getconf CLK_TCK)
# Under 0.5 % of one core over 10 s.
limit=$((hertz * 10 / 200))
used=$((after - before))
echo "window test: CPU ticks while waiting 10 s: $used (limit below $limit at $hertz per second)"
[ "$used" -lt "$limit" ] || fail "the waiting program used $used ticks of CPU"

# A change on the configuration screen writes the settings file.
for key in 6 8 Return; do
  xdotool key --window "$window" "$key"
  sleep 0.3
done
for _ in $(seq 50); do
  grep -qx "estilo_letra = 0" "$settings" && break
  sleep 0.1
done
grep -qx "estilo_letra = 0" "$settings" || fail "a change on the configuration screen did not write $settings"

# A letter typed through the keyboard's text input reaches line entry, a
# vowel with a macron as the plain vowel: "ā" gives "a" at the first datum
# of the noun entry (row 17, column 57), in colour 4 above the caret's rows.
xdotool key --window "$window" 3
sleep 0.3
xdotool key --window "$window" 3
sleep 0.3
# The display's keyboard map lacks the letter: it is given a key of its own
# first. Typed through a key remapped for the moment, as xdotool otherwise
# types it, the letter is lost whenever the program reads the key after the
# map is put back, as a busy machine makes it do.
spare=$(xmodmap -pke | awk '$1 == "keycode" && NF == 3 { key = $2 } END { print key }')
[ -n "$spare" ] || fail "the display's keyboard map has no spare key"
xmodmap -e "keycode $spare = amacron"
xdotool key --window "$window" amacron
# Wait up to 5 s for it to be drawn.
typed=no
for _ in $(seq 50); do
  sleep 0.1
  import -window "$window" "$work/shot.png"
  if convert "$work/shot.png" -crop "8x12+448+258" +repage -unique-colors txt:- | tr 'A-F' 'a-f' | grep -q "#aad299"; then
    typed=yes
    break
  fi
done
[ "$typed" = yes ] || fail "typing ā did not show a in the entry"

"$close_window" "$window" || fail "could not send the close request"
wait_for_exit "the window did not close on the close request"
[ "$status" -eq 0 ] || fail "closing the window ended the program with status $status"

# Full screen on a display that no window manager runs: the picture fills
# the 1024x768 display at 1.28 times its size. The whole display, brought
# back to 800x600, must show both ends of the title bar and the declension
# of rosa from its heading down to the locative.
"$vorsa" >"$work/vorsa.log" 2>&1 &
vorsa_pid=$!
find_window
[ -n "$window" ] || fail "no full-screen window appeared"
sleep 1
for key in 3 3 r o s a Return r o s a e Return 2; do
  xdotool key --window "$window" "$key"
  sleep 0.1
done
# The locative is the last line drawn: wait up to 5 s for it.
for _ in $(seq 25); do
  sleep 0.2
  import -window root "$work/display.png"
  convert "$work/display.png" -sample 800x600\! "$work/display-800.png"
  area_has_colour "$work/display-800.png" 40x20+224+400 "$form_colour" && break
done
area_has_colour "$work/display-800.png" 8x16+16+0 "$title_colour" || fail "full screen: no title at the left of the bar"
area_has_colour "$work/display-800.png" 8x16+744+0 "$title_colour" || fail "full screen: no title at the right of the bar"
area_has_colour "$work/display-800.png" 40x20+48+40 "$form_colour" || fail "full screen: no heading of the table"
area_has_colour "$work/display-800.png" 40x20+224+400 "$form_colour" || fail "full screen: no locative at the foot of the table"
"$close_window" "$window" || fail "could not send the close request to the full screen"
wait_for_exit "the full screen did not close on the close request"
[ "$status" -eq 0 ] || fail "closing the full screen ended the program with status $status"
echo "window test: passed"
