#!/usr/bin/env bash
# Builds a fuzz target with clang into build-fuzz/ and runs it for SECONDS seconds.
#   tools/fuzz/run.sh [map|progress|input] SECONDS [extra libFuzzer flags]
# map (the default) reads map files, progress the progress file "user.data", input recordings and
# scripts. Each target works in build-fuzz/<target>/: the corpus grows in corpus/, crashes, leaks,
# timeouts and out-of-memory inputs go to findings/, and the logs (libFuzzer's fuzz-N.log of every job
# under -jobs too) stay there. Exits non-zero when this run found one. JOBS caps the build's parallel
# jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$(pwd)"

usage() {
  echo "usage: tools/fuzz/run.sh [map|progress|input] SECONDS [libFuzzer flags]" >&2
  exit 2
}

name=map
case "${1:-}" in
  map | progress | input)
    name="$1"
    shift
    ;;
esac
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then usage; fi
seconds="$1"
shift

# Per input: 5 s and 1 GiB are far above what a sane input of the size allowed costs even under the
# sanitizers, so reaching either is a finding, not noise. 64 KiB holds a map of a few hundred objects, a
# few thousand frames of input, or a progress list far longer than any level list.
max_len=65536
timeout_seconds=5
rss_limit_mb=1024
seed_sources=()
case "$name" in
  map)
    target=map_file_fuzzer
    dict=tools/fuzz/map.dict
    seed_sources=(tests/fixtures/maps content)
    seed_pattern='*.xml'
    ;;
  progress)
    target=progress_file_fuzzer
    dict=tools/fuzz/progress.dict
    seed_sources=(tools/fuzz/seeds/progress)
    seed_pattern='*'
    max_len=16384
    ;;
  input)
    target=input_file_fuzzer
    dict=tools/fuzz/input.dict
    seed_sources=(tools/fuzz/seeds/input content/solutions tests/fixtures/levels tests/fixtures/recordings)
    seed_pattern='*'
    ;;
esac

build=build-fuzz
binary="$root/$build/tools/fuzz/$target"
work="$root/$build/$name"
corpus="$work/corpus"
seeds="$work/seeds"
findings="$work/findings"
log="$work/fuzz.log"

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

bash tools/setup.sh --sanitizers
command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 2; }
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
start=$(date +%s)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONFLUENCE_FUZZ=ON \
  -DCONFLUENCE_BUILD_TESTS=OFF -DCONFLUENCE_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target "$target" -j "${JOBS:-$(nproc)}"
echo "fuzz $name: built in $(($(date +%s) - start)) s"

rm -rf "$seeds" "$work"/fuzz-*.log
mkdir -p "$corpus" "$seeds" "$findings"
find "${seed_sources[@]}" -type f -iname "$seed_pattern" -exec cp {} "$seeds/" \;

before=$(find "$findings" -type f | wc -l)
status=0
# libFuzzer writes the logs of -jobs workers into its working directory.
(cd "$work" && "$binary" "$corpus" "$seeds" -dict="$root/$dict" -max_total_time="$seconds" -max_len="$max_len" \
  -timeout="$timeout_seconds" -rss_limit_mb="$rss_limit_mb" -artifact_prefix="$findings/" -print_final_stats=1 \
  "$@") >"$log" 2>&1 || status=$?

bash tools/fuzz/summarize.sh "$name" "$seconds" "$work"
echo "fuzz $name: logs: $work; corpus: $corpus ($(find "$corpus" -type f | wc -l) inputs)"
all_logs=("$log")
[ -e "$work/fuzz-0.log" ] && all_logs+=("$work"/fuzz-*.log)
written=$(cat "${all_logs[@]}" | grep -oE 'Test unit written to .*' | sed 's/^Test unit written to //' || true)
if [ "$status" -ne 0 ] || [ "$(find "$findings" -type f | wc -l)" -gt "$before" ]; then
  cat "${all_logs[@]}" | grep -E '^==[0-9]+==ERROR|SUMMARY|runtime error|Assertion|ALARM|out-of-memory|fuzz:' |
    head -n 5 || true
  echo "fuzz $name: FOUND a failure (exit $status); reproducer: ${written:-see $work}"
  echo "fuzz $name: reproduce with $binary ${written:-FILE}"
  exit 1
fi
echo "fuzz $name: no crash, leak, timeout or out-of-memory input in $findings"
