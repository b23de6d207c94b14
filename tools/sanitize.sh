#!/usr/bin/env bash
# Builds the tree with clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# the test suite there, headless. A leak, a bad access or undefined behaviour fails its test.
#   tools/sanitize.sh [ctest arguments]                 every test program, e.g. -R 'MapLoader' for some tests
#   tools/sanitize.sh --input-suites [ctest arguments]  only the programs whose tests read outside input
# JOBS caps the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build=build-asan

# Map files (loader, save, the editor's check and maps commands), the progress file and the session's
# packets, input recordings and scripts, files and settings, and the programs' command lines.
input_suites=(test_map test_session test_engine_input test_engine_platform test_apps test_apps_confluence-editor)
targets=()
selection=()
if [ "${1:-}" = --input-suites ]; then
  shift
  for suite in "${input_suites[@]}"; do targets+=(--target "$suite"); done
  selection=(-L "^($(IFS='|' && echo "${input_suites[*]}"))\$")
fi

bash tools/setup.sh --sanitizers
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
start=$(date +%s)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONFLUENCE_SANITIZE=ON \
  -DCONFLUENCE_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" "${targets[@]}"
echo "sanitize: built in $(($(date +%s) - start)) s"

# The software graphics driver SDL loads for the offscreen window is preloaded, so unloading it at window
# close does not turn what its globals still hold into leaks of an unknown module; what it truly leaks is
# suppressed by library in the suppressions file, and a leak of ours still fails.
driver=()
for lib in /usr/lib/*/libEGL_mesa.so.0 /usr/lib/*/dri/swrast_dri.so; do
  if [ -f "$lib" ]; then driver+=("$lib"); fi
done
export LD_PRELOAD="${driver[*]}"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
start=$(date +%s)
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "${selection[@]}" "$@" || status=$?
echo "sanitize: tests ran in $(($(date +%s) - start)) s"
exit "$status"
