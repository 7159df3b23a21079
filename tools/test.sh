#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a
# plain build with warnings as errors (including the real-window test under
# Xvfb), and under AddressSanitizer and UndefinedBehaviorSanitizer; between
# them, the browser build in headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
jobs=$(nproc)

# Runs a long step, saying every 30 s that it is still at it.
long_step() {
  local label=$1 start=$SECONDS status=0
  shift
  (while sleep 30; do echo "   ... $label: still running after $((SECONDS - start)) s"; done) &
  local ticker=$!
  "$@" || status=$?
  kill "$ticker" 2>/dev/null || true
  wait "$ticker" 2>/dev/null || true
  return "$status"
}

echo "== plain build"
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORSA_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-ci -j "$jobs"
long_step "the tests of the plain build" ctest --test-dir build-ci -j "$jobs" --output-on-failure

echo "== a headless run of the program itself"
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

echo "== the page in headless chromium, against the desktop program's pictures"
bash tools/install-web-packages.sh
emcmake cmake -S . -B build-web -DVORSA_WEB=ON >/dev/null
cmake --build build-web -j "$jobs"
(cd tests/web && npm ci --no-audit --no-fund >/dev/null)
VORSA_WEB_BUILD="$PWD/build-web" VORSA_DESKTOP="$PWD/build-ci/vorsa" \
  long_step "the browser test" node --test tests/web/page.test.mjs

echo "== the Debian package"
(cd build-ci && cpack -G DEB >/dev/null)
package=$(ls build-ci/vorsa_*.deb)
# Listed first and searched after: grep -q leaving early would break the
# listing's pipe, and pipefail would count that as a failure.
contents=$(dpkg-deb --contents "$package")
grep -q "usr/share/applications/vorsa.desktop" <<<"$contents"
grep -q "/vorsa/vorsa-window.so" <<<"$contents"
grep -q "/vorsa/vorsa-snapshot.so" <<<"$contents"
if [ "${CI:-}" = true ]; then
  # Only on the CI machine: install the package and run the installed program.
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
  grep -q "no display can be opened" "$package.err" || { cat "$package.err"; exit 1; }
  rm -f "$package.err"
fi

echo "== sanitizer build"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORSA_WERROR=ON -DVORSA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  long_step "the tests of the sanitizer build" ctest --test-dir build-sanitize -j "$jobs" --output-on-failure

# Runs fuzz target NAME for SECONDS from the seed corpus in tests/fuzz/CORPUS,
# in the fuzz build's folder (the help viewer finds "ayuda.txt" there).
# Without -len_control=0 the inputs would stay near the seeds' length for
# the whole run, never coming near -max_len.
fuzz_target() {
  local name=$1 seconds=$2 corpus=$3 max_len=$4 timeout=$5 fuzz
  echo "== fuzzing $name for $seconds s"
  fuzz=$(mktemp -d)
  cp -r "tests/fuzz/$corpus" "$fuzz/seeds"
  mkdir "$fuzz/found"
  (cd build-fuzz && "./$name" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=4096 \
    -max_len="$max_len" -len_control=0 -print_final_stats=1 "$fuzz/found" "$fuzz/seeds")
  rm -rf "$fuzz"
}

echo "== the fuzz targets"
CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORSA_SANITIZE=ON \
  -DVORSA_BUILD_FUZZER=ON -DVORSA_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target keys_fuzzer settings_fuzzer table_command_fuzzer vorsa_help
fuzz_target keys_fuzzer 90 corpus 4096 20
fuzz_target settings_fuzzer 30 settings_corpus 4096 20
fuzz_target table_command_fuzzer 30 table_corpus 1024 10
echo "All checks passed."
