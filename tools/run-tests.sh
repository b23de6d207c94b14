#!/usr/bin/env bash
# Set up, build and run the whole test suite through CTest, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
bash tools/format.sh --check
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
# The working corpus stays in build-fuzz/corpus, never in the source tree.
if command -v clang++ >/dev/null; then
  bash tools/fuzz/run.sh 60
else
  echo "fuzz: skipped (no clang)"
fi
