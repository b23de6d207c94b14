#!/usr/bin/env bash
# Makes the game's PNG art from the SVG sources in tools/art: hand-drawn files under sources/<Thing>/,
# and the characters and stone-block variants composed here from character.svg.in and stone.svg.in.
# Writes content/Resources/Art/<Thing>/<Name>.png. The PNGs are committed, so builds need no converter;
# run this again after changing a source. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../../content/Resources/Art"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }

convert() {  # convert <svg> <png>
  mkdir -p "$(dirname "$2")"
  rsvg-convert --format=png --output="$2" "$1"
}

# Hand-drawn sources.
find "$here/sources" -name '*.svg' -print0 | while IFS= read -r -d '' svg; do
  rel="${svg#"$here/sources/"}"
  convert "$svg" "$out/${rel%.svg}.png"
done

# Characters: a body shape and colours per character, five poses of the body (idle, two running steps,
# rising with the legs tucked, falling with them spread) and the head (the eye) on the same canvas.
character() {  # character <Name> <main> <light> <dark> <body path>
  local name="$1" main="$2" light="$3" dark="$4" body="$5" pose legs
  for pose in idle run0 run1 jump fall; do
    # hip x of each leg, foot x of each leg, foot y
    case "$pose" in
      idle) legs="38 62 38 62 136" ;;
      run0) legs="30 70 30 70 136" ;;
      run1) legs="46 54 46 54 136" ;;
      jump) legs="38 62 44 56 126" ;;
      fall) legs="38 62 28 72 134" ;;
    esac
    read -r leg1 leg2 foot1 foot2 footy <<<"$legs"
    sed -e "s|@NAME@|$name|g" -e "s|@MAIN@|$main|g" -e "s|@LIGHT@|$light|g" -e "s|@DARK@|$dark|g" \
        -e "s|@BODY@|$body|g" -e "s|@LEG1@|$leg1|g" -e "s|@LEG2@|$leg2|g" \
        -e "s|@FOOT1@|$foot1|g" -e "s|@FOOT2@|$foot2|g" -e "s|@FOOTY@|$footy|g" \
        "$here/character.svg.in" >"$work/${name}_$pose.svg"
    convert "$work/${name}_$pose.svg" "$out/Characters/${name}_$pose.png"
  done
  sed -e "s|@NAME@|$name|g" -e "s|@DARK@|$dark|g" "$here/character-head.svg.in" >"$work/${name}_head.svg"
  convert "$work/${name}_head.svg" "$out/Characters/${name}_head.png"
}
character Pyrok "#e8541c" "#ffc34d" "#7a2308" \
  "M50 112 C18 112 14 84 26 62 C34 48 36 30 30 6 C48 18 56 30 60 46 C66 36 70 28 80 22 C80 44 88 60 84 82 C80 102 70 112 50 112 Z"
character Vodrin "#2d7fe0" "#9fd4ff" "#0d3a73" \
  "M50 112 C22 112 14 92 18 74 C24 50 46 30 66 4 C70 30 86 52 86 76 C86 98 74 112 50 112 Z"

# Stone blocks: one variant per set of open sides, named by the open sides in the order l, u, r, d
# ("n" when none is open).
edge() {
  case "$1" in
    l) echo '  <rect x="0" y="0" width="9" height="100" fill="#a39d94"/><rect x="9" y="0" width="3" height="100" fill="#3f3b37"/>' ;;
    u) echo '  <rect x="0" y="0" width="100" height="9" fill="#bdb7ad"/><rect x="0" y="9" width="100" height="3" fill="#3f3b37"/>' ;;
    r) echo '  <rect x="91" y="0" width="9" height="100" fill="#4b4743"/><rect x="88" y="0" width="3" height="100" fill="#8c867e"/>' ;;
    d) echo '  <rect x="0" y="91" width="100" height="9" fill="#3a3632"/><rect x="0" y="88" width="100" height="3" fill="#8c867e"/>' ;;
  esac
}
for mask in $(seq 0 15); do
  name=""
  edges=""
  i=0
  for side in l u r d; do
    if (( mask & (1 << i) )); then
      name+="$side"
      edges+="$(edge "$side")"$'\n'
    fi
    i=$((i + 1))
  done
  [[ -z "$name" ]] && name="n"
  awk -v name="$name" -v edges="$edges" '{ gsub(/@NAME@/, name); if ($0 == "@EDGES@</svg>") { printf "%s</svg>\n", edges } else print }' \
    "$here/stone.svg.in" >"$work/$name.svg"
  convert "$work/$name.svg" "$out/Stone/$name.png"
done

echo "Art written to $out"
