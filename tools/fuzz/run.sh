#!/usr/bin/env bash
# Builds the map file fuzz target with clang into build-fuzz/ and runs it for SECONDS seconds.
#   tools/fuzz/run.sh SECONDS [extra libFuzzer flags]
# Seeds: every map file under tests/fixtures/maps and content/. The working corpus grows in
# build-fuzz/corpus; crashes, leaks, timeouts and out-of-memory inputs go to build-fuzz/findings.
# Exits non-zero when this run found one. JOBS caps the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz/run.sh SECONDS [libFuzzer flags]" >&2
  exit 2
fi
seconds="$1"
shift

build=build-fuzz
target="$build/tools/fuzz/map_file_fuzzer"
corpus="$build/corpus"
seeds="$build/seeds"
findings="$build/findings"
log="$build/fuzz.log"

# Per input: 64 KiB holds a few hundred placed objects; 5 s and 1 GiB are far above what a sane map of
# that size costs even under the sanitizers, so reaching either is a finding, not noise.
max_len=65536
timeout_seconds=5
rss_limit_mb=1024

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 2; }

# Debian's clang does not pull in the fuzzer and sanitizer runtimes.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  runtime="libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
  if [ "$(id -u)" -ne 0 ]; then
    echo "fuzz: clang's fuzzer runtime is missing; install it: sudo apt-get install -y $runtime" >&2
    exit 2
  fi
  echo "Installing: $runtime"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$runtime"
fi

bash tools/setup.sh
start=$(date +%s)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONFLUENCE_FUZZ=ON \
  -DCONFLUENCE_BUILD_TESTS=OFF -DCONFLUENCE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target map_file_fuzzer -j "${JOBS:-$(nproc)}"
echo "fuzz: built in $(($(date +%s) - start)) s"

rm -rf "$seeds"
mkdir -p "$corpus" "$seeds" "$findings"
find tests/fixtures/maps content -type f -iname '*.xml' -exec cp {} "$seeds/" \;

before=$(find "$findings" -type f | wc -l)
status=0
"$target" "$corpus" "$seeds" -dict=tools/fuzz/map.dict -max_total_time="$seconds" -max_len="$max_len" \
  -timeout="$timeout_seconds" -rss_limit_mb="$rss_limit_mb" -artifact_prefix="$findings/" -print_final_stats=1 \
  "$@" >"$log" 2>&1 || status=$?

last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
# The final statistics are missing after a crash and in -fork mode; the last status line counts too.
execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
[ -n "$execs" ] || execs=$(grep -oE '^#[0-9]+' <<<"$last" | tr -d '#' || true)
echo "fuzz: executions: ${execs:-unknown} in ${seconds} s; $(grep -oE 'cov: [0-9]+ ft: [0-9]+' <<<"$last" || echo 'no coverage line')"
echo "fuzz: log: $log; corpus: $corpus ($(find "$corpus" -type f | wc -l) inputs)"
written=$(grep -oE 'Test unit written to .*' "$log" | sed 's/^Test unit written to //' || true)
if [ "$status" -ne 0 ] || [ "$(find "$findings" -type f | wc -l)" -gt "$before" ]; then
  grep -E '^==[0-9]+==ERROR|SUMMARY|runtime error|Assertion|ALARM|out-of-memory' "$log" | head -n 5 || true
  echo "fuzz: FOUND a failure (exit $status); reproducer: ${written:-see $log}"
  echo "fuzz: reproduce with $target ${written:-FILE}"
  exit 1
fi
echo "fuzz: no crash, leak, timeout or out-of-memory input in $findings"
