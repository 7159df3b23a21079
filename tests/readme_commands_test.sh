#!/usr/bin/env bash
# The README's examples run as written. Every command it gives is taken from
# it: the lines of its code blocks that run vorsa ("$ vorsa ..." followed by
# what it prints, or a pipeline into build/vorsa) and the `vorsa ...` spans
# of its prose and tables. Each runs against the built program, with no
# display and no settings of the user's, and must end with status 0; where
# the README shows what a command prints, it must print exactly that, and a
# headless run must write the picture of each of its shots.
# Not run: a command's bare name (`vorsa declinar`), a form with words to
# fill in (`vorsa --headless SCRIPT --out DIR`) and the window (`vorsa
# --window`, which the real-window test opens).
# Usage: readme_commands_test.sh VORSA README
set -uo pipefail
vorsa=$(realpath "$1")
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/commands" "$work/bin" "$work/home" "$work/config"
ln -s "$vorsa" "$work/bin/vorsa"
failed=0

# One file a command, NNN.block for a code block's, NNN.span for a span's,
# and beside it NNN.out with the lines the README shows it printing, when
# it shows them.
awk -v dir="$work/commands" '
  function add(command, kind) {
    count++
    last = sprintf("%s/%03d", dir, count)
    print command > (last "." kind)
    close(last "." kind)
  }
  # The spans of a paragraph (its lines joined, as a span may go on at the
  # next line) that are vorsa commands.
  function spans_of_paragraph(   rest, start, stop, span) {
    rest = paragraph
    paragraph = ""
    while ((start = index(rest, "`")) > 0) {
      rest = substr(rest, start + 1)
      stop = index(rest, "`")
      if (stop == 0) {
        break
      }
      span = substr(rest, 1, stop - 1)
      rest = substr(rest, stop + 1)
      if (span ~ /^vorsa( |$)/) {
        add(span, "span")
      }
    }
  }
  /^```/ {
    if (in_block) {
      if (output != "") {
        close(output)
      }
      output = ""
      in_block = 0
    } else {
      spans_of_paragraph()
      in_block = 1
    }
    next
  }
  in_block && /^\$ / {
    if (output != "") {
      close(output)
    }
    add(substr($0, 3), "block")
    output = last ".out"
    printf "" > output
    next
  }
  in_block && output != "" {
    print > output
    next
  }
  in_block {
    if ($0 ~ /(^|[|;&] *)(build\/)?vorsa /) {
      add($0, "block")
    }
    next
  }
  /^[ \t]*$/ {
    spans_of_paragraph()
    next
  }
  {
    paragraph = paragraph " " $0
  }
  END {
    spans_of_paragraph()
  }
' "$readme"

run=0
for command_file in "$work"/commands/*.block "$work"/commands/*.span; do
  [ -e "$command_file" ] || continue
  command=$(cat "$command_file")
  if [[ "$command_file" == *.span ]] &&
    { [[ "$command" =~ ^vorsa( [a-z]+)?$ ]] || [[ "$command" =~ [A-Z]{2,} ]] || [[ "$command" == *--window* ]]; }; then
    continue
  fi
  run=$((run + 1))
  # Each in a folder of its own, where build/vorsa is the program too.
  folder=${command_file%.*}.run
  mkdir -p "$folder/build"
  ln -s "$vorsa" "$folder/build/vorsa"
  status=0
  (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" timeout 30 bash -c "$command" </dev/null >"$folder/stdout" 2>"$folder/stderr") ||
    status=$?
  if [ "$status" -ne 0 ]; then
    echo "README: $command"
    echo "  ended with status $status, not 0; it said:"
    sed 's/^/  /' "$folder/stderr"
    failed=1
  fi
  # A headless run writes the picture of each <SHOT name> in its --out folder.
  if [[ "$command" =~ --out\ ([^ ]+) ]]; then
    out=${BASH_REMATCH[1]}
    shots=$command
    while [[ "$shots" =~ \<SHOT\ ([^>]+)\>(.*) ]]; do
      if [ ! -s "$folder/$out/${BASH_REMATCH[1]}.png" ]; then
        echo "README: $command"
        echo "  wrote no $out/${BASH_REMATCH[1]}.png"
        failed=1
      fi
      shots=${BASH_REMATCH[2]}
    done
  fi
  expected=${command_file%.*}.out
  if [ -e "$expected" ] && ! diff -u "$expected" "$folder/stdout" >"$folder/diff"; then
    echo "README: $command"
    echo "  prints otherwise than the README shows (- README, + program):"
    sed 's/^/  /' "$folder/diff"
    failed=1
  fi
done
if [ "$run" -eq 0 ]; then
  echo "no vorsa command found in $readme"
  failed=1
fi
exit "$failed"
