#!/usr/bin/env bash
# Makes the 64x64 palette icons of the start objects and the slopes from their art sources.
# Writes content/Resources/<Group>/PrefabIcons/<Template>.png. Needs rsvg-convert.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=icon-lib.sh
source "$here/icon-lib.sh"

# The start objects are two cells high.
icon Start Pyrok "$(whole PyrokStart "$src/Start/PyrokStart.svg" 100 200)"
icon Start Vodrin "$(whole VodrinStart "$src/Start/VodrinStart.svg" 100 200)"
icon Blocks SlopeUpRight "$src/Blocks/SlopeUpRight.svg"
icon Blocks SlopeUpLeft "$src/Blocks/SlopeUpLeft.svg"
