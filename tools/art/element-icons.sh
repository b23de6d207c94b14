#!/usr/bin/env bash
# Makes the 64x64 palette icons of the level elements (diamonds, fluids, wind, light, movable blocks,
# seesaws and physics blocks) from their art sources in sources/, composing the ones the art alone does not show:
# pools of several cells, the left-shining lamp, mirrors at their angle and wind on a dark backdrop.
# Writes content/Resources/<Group>/PrefabIcons/<Template>.png. Needs rsvg-convert.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=icon-lib.sh
source "$here/icon-lib.sh"

icon Diamonds RedDiamond "$src/Diamonds/RedDiamond.svg"
icon Diamonds BlueDiamond "$src/Diamonds/BlueDiamond.svg"

for kind in FirePool WaterPool PoisonPool; do
  cell="$(body "$src/Fluids/${kind}0.svg")"
  for width in 1 2 3; do
    parts=()
    for ((i = 0; i < width; i++)); do parts+=("<g transform=\"translate($((i * 100)) 0)\">$cell</g>"); done
    icon Fluids "$kind$width" "$(compose "$kind$width" $((width * 100)) 100 "${parts[@]}")"
  done
done

streaks="$(body "$src/Wind/WindStreaks0.svg")"
backdrop='<rect x="0" y="0" width="100" height="100" rx="10" fill="#57534e"/>'
icon Wind WindUp "$(compose WindUp 100 100 "$backdrop" "$streaks")"
icon Wind WindUpWide "$(compose WindUpWide 100 100 "$backdrop" "<g transform=\"translate(0 10) scale(0.5 0.8)\">$streaks</g>" \
  "<g transform=\"translate(50 10) scale(0.5 0.8)\">$streaks</g>")"

lamp="$(body "$src/Light/LightSource.svg")"
icon Light LightSourceRight "$src/Light/LightSource.svg"
icon Light LightSourceLeft "$(compose LightSourceLeft 100 100 "<g transform=\"translate(100 0) scale(-1 1)\">$lamp</g>")"
plank="$(body "$src/Light/Mirror.svg")"
icon Light MirrorRising "$(compose MirrorRising 100 100 "<g transform=\"translate(50 50) rotate(-45) translate(-70 -10)\">$plank</g>")"
icon Light MirrorFalling "$(compose MirrorFalling 100 100 "<g transform=\"translate(50 50) rotate(45) translate(-70 -10)\">$plank</g>")"

icon Movables Box "$src/Movables/Box.svg"
# The plank thickened and tipped a little over a large stand, so it still reads at icon size.
icon Seesaws Seesaw "$(compose Seesaw 400 400 "<g transform=\"translate(120 170) scale(1.6)\">$(body "$src/Movables/SeesawPivot.svg")</g>" \
  "<g transform=\"rotate(-12 200 180) translate(0 140) scale(1 2.6)\">$(body "$src/Movables/SeesawPlank.svg")</g>")"
icon Seesaws SeesawStand "$src/Movables/SeesawPivot.svg"
icon "Physics Blocks" PhysicsBlock "$src/Movables/PhysicsBlock.svg"

echo "Element icons written under $res"
