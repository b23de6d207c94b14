#!/usr/bin/env bash
# Set up, build and run the whole test suite through CTest, headless, then each fuzz target for a while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
bash tools/format.sh --check
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
# The working corpora stay in build-fuzz/, never in the source tree. Every target runs even when an
# earlier one found something, so one run reports them all. As root, the fuzz script installs clang.
if command -v clang++ >/dev/null || [ "$(id -u)" -eq 0 ]; then
  status=0
  bash tools/fuzz/run.sh map 60 || status=1
  bash tools/fuzz/run.sh progress 30 || status=1
  bash tools/fuzz/run.sh input 30 || status=1
  exit "$status"
else
  echo "fuzz: skipped (no clang; tools/setup.sh --sanitizers names what to install)"
fi
