#!/usr/bin/env bash
# Makes the 64x64 palette icons of the switches, blocks, gates and sliders from their art sources in
# sources/, composing the pieces that the level object shows together: a lever's foot and stick, a gate's
# arch and panel, a slider's rail and grip, a slider mirror's pivot and plank.
# Writes content/Resources/<Group>/PrefabIcons/<Template>.png. Needs rsvg-convert.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=icon-lib.sh
source "$here/icon-lib.sh"

for key in Red Green Blue Yellow; do
  icon Lever "$key" "$(compose "Lever$key" 100 100 \
    "<g transform=\"translate(50 66) rotate(30) translate(-15 -62)\">$(body "$src/Switches/LeverHandle_$key.svg")</g>" \
    "<g transform=\"translate(0 60)\">$(body "$src/Switches/LeverBase_$key.svg")</g>")"
  icon Pushover "$key" "$(compose "Pushover$key" 100 100 "<g transform=\"translate(0 70)\">$(body "$src/Switches/Pushover_$key.svg")</g>")"
  icon Door "$key" "$(whole "Door$key" "$src/Doors/Door_$key.svg" 100 300)"
  icon Door "${key}_Active" "$src/Doors/Marker_$key.svg"
  icon Platform "$key" "$(whole "Platform$key" "$src/Doors/Platform_$key.svg" 300 100)"
done

for key in Red Blue; do
  icon Gate "$key" "$(compose "Gate$key" 100 200 "$(body "$src/Gates/GateFrame_$key.svg")" \
    "<g transform=\"translate(20 40)\">$(body "$src/Gates/GatePanel_$key.svg")</g>")"
done

rail="$(body "$src/Sliders/SliderRail.svg")"
for colour in White Red Blue Purple; do
  icon Slider "$colour" "$(compose "Slider$colour" 260 100 \
    "<g transform=\"translate(0 70) scale(0.2 1)\">$rail</g>" \
    "<g transform=\"translate(150 20) scale(1.2)\">$(body "$src/Sliders/SliderHandle_$colour.svg")</g>")"
  icon SliderMirror "$colour" "$(compose "SliderMirror$colour" 100 100 \
    "<g transform=\"translate(50 50) rotate(-45) translate(-70 -10)\">$(body "$src/Sliders/SliderMirror_$colour.svg")</g>" \
    "<g transform=\"translate(30 30)\">$(body "$src/Sliders/SliderPivot_$colour.svg")</g>")"
done

echo "Switch icons written under $res"
