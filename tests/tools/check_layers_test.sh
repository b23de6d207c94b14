#!/usr/bin/env bash
# The layer check passes on a tree that follows the order and names every include that breaks it.
set -euo pipefail
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/engine/{core,input,ui} "$tree"/map
echo '#include "engine/core/world.h"' >"$tree/engine/ui/canvas.cpp"
echo '#include "engine/input/key_code.h"' >>"$tree/engine/ui/canvas.cpp"
echo '#include "engine/core/log.h"' >"$tree/map/map.cpp"
bash "$check" "$tree" >/dev/null

printf '#include <vector>\n#include "engine/ui/canvas.h"\n' >"$tree/engine/input/key_code.cpp"
echo '#include "editor/grid2d.h"' >"$tree/engine/core/world.cpp"
echo '#include "gameplay/level.h"' >>"$tree/map/map.cpp"
if out=$(bash "$check" "$tree" 2>&1); then
  echo "wrong includes were not found"; exit 1
fi
for expected in "engine/input/key_code.cpp:2:" "engine/core/world.cpp:1:" "map/map.cpp:2:"; do
  grep -qF "$expected" <<<"$out" || { echo "missing $expected in:"; echo "$out"; exit 1; }
done
