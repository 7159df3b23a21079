#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a
# plain build with warnings as errors (including the real-window test under
# Xvfb), and under AddressSanitizer and UndefinedBehaviorSanitizer; between
# them, the browser build in headless chromium; then the fuzz targets.
# Each step prints one line with its time; what its tools print goes to a
# log in build-logs/, whose end is shown when the step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
logs="$PWD/build-logs"
rm -rf "$logs"
mkdir -p "$logs"
started=$SECONDS
steps_passed=0

# "95 s", "12 min 5 s".
duration() {
  local seconds=$1
  if [ "$seconds" -lt 60 ]; then
    echo "$seconds s"
  else
    echo "$((seconds / 60)) min $((seconds % 60)) s"
  fi
}

# Adds a few words to the line of the step running now.
note() { echo "$*" >>"$step_note"; }

# Prints a dot every 30 s until stop_ticker, so that a long step shows it
# is still at work; the ticker takes its sleep with it when it is stopped.
ticker=""
start_ticker() {
  (
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    while :; do
      sleep 30 &
      sleeper=$!
      wait "$sleeper"
      printf '.'
    done
  ) &
  ticker=$!
}
stop_ticker() {
  if [ -n "$ticker" ]; then
    kill "$ticker" 2>/dev/null || true
    wait "$ticker" 2>/dev/null || true
    ticker=""
  fi
}
# Also when the script is interrupted or stops at a failure.
trap stop_ticker EXIT

# The failing subtests of a node test run in LOG, each with the first lines
# of its error, printed after the log's end, where a reader of only the last
# lines of this script's output still finds which subtest failed and why.
# Suites whose failure is only that of a subtest are left out.
failed_subtests() {
  awk '
    function flush() {
      if (block != "" && !suite) printf "%s", block
      block = ""; suite = 0; open = 0
    }
    /^ *not ok [0-9]+ - / { flush(); open = 1; lines = 0; block = $0 "\n"; next }
    open && /failureType: .subtestsFailed./ { suite = 1 }
    open && /^ *\.\.\.$/ { flush(); next }
    open && /^ *(duration_ms|type|failureType|code):/ { next }
    open && lines < 14 { block = block $0 "\n"; ++lines }
    END { flush() }
  ' "$1" | { IFS= read -r first && { echo "---- failing subtests:"; echo "$first"; cat; }; } || true
}

# Runs COMMAND... as one step, its output in build-logs/LOG.log: prints
# LABEL, a dot every 30 s while it runs, then its time and what the step
# noted. A failing step prints the last lines of its log and ends the script.
step() {
  local label=$1 start=$SECONDS status=0 noted
  step_log="$logs/$2.log"
  step_note="$logs/$2.note"
  shift 2
  : >"$step_note"
  printf '%-52s' "$label"
  start_ticker
  # Not in a "||" list, where the step's own commands would no longer stop
  # it at their first failure.
  set +e
  (set -e; "$@") >"$step_log" 2>&1 </dev/null
  status=$?
  set -e
  stop_ticker
  noted=$(paste -sd ' ' "$step_note")
  rm -f "$step_note"
  if [ "$status" -ne 0 ]; then
    echo " FAILED after $(duration $((SECONDS - start)))${noted:+; $noted}"
    echo "---- the last 40 lines of ${step_log#"$PWD"/}:"
    tail -n 40 "$step_log"
    failed_subtests "$step_log"
    echo "---- Stopped at \"$label\", $steps_passed steps passed before it; the whole output is in ${step_log#"$PWD"/}."
    exit 1
  fi
  echo " ok, $(duration $((SECONDS - start)))${noted:+; $noted}"
  steps_passed=$((steps_passed + 1))
}

# The counts of a ctest run, from its log.
note_test_count() {
  local counts
  counts=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$step_log" | tail -n 1)
  note "${counts##* out of } tests"
}

install_packages() { bash tools/install-packages.sh; }

plain_build() {
  cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORSA_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr
  cmake --build build-ci -j "$jobs"
}

plain_tests() {
  ctest --test-dir build-ci -j "$jobs" --output-on-failure
  note_test_count
}

headless_run() {
  local shots loaded
  shots=$(mktemp -d)
  printf '<SHOT menu>3<SHOT nominal><ESC><ESC>' | build-ci/vorsa --headless - --out "$shots"
  grep -q "OPCIONES:" "$shots/menu.txt"
  # A headless run never maps the window module or SDL.
  loaded=$(LD_DEBUG=files build-ci/vorsa --headless - --out "$shots" </dev/null 2>&1 || true)
  if grep -E "vorsa-window|libSDL2" <<<"$loaded"; then
    echo "a headless run loaded the window libraries"
    exit 1
  fi
  rm -rf "$shots"
}

web_build() {
  bash tools/install-web-packages.sh
  emcmake cmake -S . -B build-web -DVORSA_WEB=ON
  cmake --build build-web -j "$jobs"
}

web_test() {
  (cd tests/web && npm ci --no-audit --no-fund)
  VORSA_WEB_BUILD="$PWD/build-web" VORSA_DESKTOP="$PWD/build-ci/vorsa" node --test tests/web/page.test.mjs
  note "$(grep -E "^# pass [0-9]+" "$step_log" | grep -oE "[0-9]+$") tests"
}

debian_package() {
  local contents package
  (cd build-ci && cpack -G DEB)
  package=$(ls build-ci/vorsa_*.deb)
  # Listed first and searched after: grep -q leaving early would break the
  # listing's pipe, and pipefail would count that as a failure.
  contents=$(dpkg-deb --contents "$package")
  grep -q "usr/share/applications/vorsa.desktop" <<<"$contents"
  grep -q "/vorsa/vorsa-window.so" <<<"$contents"
  grep -q "/vorsa/vorsa-snapshot.so" <<<"$contents"
}

# Only on the CI machine: install the package and run the installed program.
installed_package() {
  local shots package
  package=$(ls build-ci/vorsa_*.deb)
  DEBIAN_FRONTEND=noninteractive apt-get install -y "./$package" >/dev/null
  shots=$(mktemp -d)
  printf '<SHOT menu>1' | /usr/bin/vorsa --headless - --out "$shots"
  grep -q "OPCIONES:" "$shots/menu.txt"
  # The installed help text, found from a folder that holds none.
  (cd / && printf '2<SHOT help>' | /usr/bin/vorsa --headless - --out "$shots") || [ $? -eq 3 ]
  grep -q "Bienvenido" "$shots/help.txt"
  rm -rf "$shots"
  # The installed program finds its window module: with no display to open,
  # it is the display it complains of.
  if DISPLAY= WAYLAND_DISPLAY= /usr/bin/vorsa --window 2>"$package.err"; then
    echo "the installed program opened a window without a display"
    exit 1
  fi
  grep -q "no se puede abrir ninguna pantalla" "$package.err" || { cat "$package.err"; exit 1; }
  rm -f "$package.err"
}

sanitizer_build() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORSA_WERROR=ON -DVORSA_SANITIZE=ON
  cmake --build build-sanitize -j "$jobs"
}

sanitizer_tests() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize -j "$jobs" --output-on-failure
  note_test_count
}

fuzz_build() {
  CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORSA_SANITIZE=ON \
    -DVORSA_BUILD_FUZZER=ON -DVORSA_BUILD_TESTS=OFF
  cmake --build build-fuzz -j "$jobs" --target keys_fuzzer settings_fuzzer table_command_fuzzer script_fuzzer \
    help_text_fuzzer command_line_fuzzer browser_keys_fuzzer vorsa_help
}

# One fuzz target's run, in the fuzz build's folder (the help viewer finds
# "ayuda.txt" there); what it finds is kept beside the log, named after it.
# Without -len_control=0 the inputs would stay near the seeds' length for
# the whole run, never coming near -max_len.
run_fuzzer() {
  local name=$1 seconds=$2 corpus=$3 max_len=$4 timeout=$5 fuzz status=0
  fuzz=$(mktemp -d)
  cp -r "tests/fuzz/$corpus" "$fuzz/seeds"
  mkdir "$fuzz/found"
  (cd build-fuzz && "./$name" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=4096 \
    -max_len="$max_len" -len_control=0 -print_final_stats=1 -artifact_prefix="$logs/$name-" \
    "$fuzz/found" "$fuzz/seeds") || status=$?
  rm -rf "$fuzz"
  local executions coverage findings
  executions=$(grep -oE "stat::number_of_executed_units: [0-9]+" "$step_log" | grep -oE "[0-9]+$" || echo "?")
  coverage=$(grep -oE " cov: [0-9]+" "$step_log" | tail -n 1 | grep -oE "[0-9]+$" || echo "?")
  findings=$(find "$logs" -maxdepth 1 -name "$name-*" ! -name "*.log" | wc -l)
  note "$executions executions, coverage $coverage, findings $findings; log: ${step_log#"$PWD"/}"
  return "$status"
}

# Runs fuzz target NAME for SECONDS from the seed corpus in tests/fuzz/CORPUS,
# inputs up to MAX_LEN bytes, each allowed TIMEOUT seconds.
fuzz_target() {
  local name=$1 seconds=$2 corpus=$3 max_len=$4 timeout=$5
  step "fuzzing $name for $seconds s" "fuzz-$name" run_fuzzer "$name" "$seconds" "$corpus" "$max_len" "$timeout"
}

echo "Vorsa's checks; the output of each step goes to build-logs/."
step "installing what is missing" packages install_packages
step "plain build" plain-build plain_build
step "tests of the plain build" plain-tests plain_tests
step "a headless run of the program itself" headless-run headless_run
step "browser build" web-build web_build
step "the page in headless chromium, against the desktop" web-test web_test
step "the Debian package" debian-package debian_package
if [ "${CI:-}" = true ]; then
  step "the installed package" installed-package installed_package
fi
step "sanitizer build" sanitizer-build sanitizer_build
step "tests of the sanitizer build" sanitizer-tests sanitizer_tests
step "fuzz build" fuzz-build fuzz_build
fuzz_target keys_fuzzer 90 corpus 4096 20
fuzz_target settings_fuzzer 30 settings_corpus 4096 20
fuzz_target table_command_fuzzer 30 table_corpus 65536 10
fuzz_target script_fuzzer 30 script_corpus 65536 10
fuzz_target help_text_fuzzer 30 help_corpus 65536 20
fuzz_target command_line_fuzzer 30 command_line_corpus 4096 10
fuzz_target browser_keys_fuzzer 30 browser_keys_corpus 64 10
echo "All checks passed: $steps_passed steps in $(duration $((SECONDS - started))); their output is in build-logs/."
