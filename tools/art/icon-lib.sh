# Shared by the icon scripts (source it): 64x64 palette icons composed from the art sources.
# Expects `here` (this folder) to be set; defines src, res, work and the helpers below.
src="$here/sources"
res="$here/../../content/Resources"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }

icon() {  # icon <group> <template> <svg>: writes content/Resources/<group>/PrefabIcons/<template>.png
  mkdir -p "$res/$1/PrefabIcons"
  rsvg-convert --format=png -w 64 -h 64 --keep-aspect-ratio --output="$res/$1/PrefabIcons/$2.png" "$3"
}

# The inner markup of an art source (its root element's children), for placing inside another picture.
body() { sed -e '1d' -e '$d' "$1"; }

# compose <name> <width> <height> <markup...>: one picture of the given size in art pixels, centred on a
# square canvas so that every icon comes out 64x64. Prints the picture's path.
compose() {
  local name="$1" width="$2" height="$3" side
  shift 3
  side=$((width > height ? width : height))
  {
    echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$side\" height=\"$side\" viewBox=\"0 0 $side $side\">"
    echo "<g transform=\"translate($(((side - width) / 2)) $(((side - height) / 2)))\">"
    printf '%s\n' "$@"
    echo "</g></svg>"
  } >"$work/$name.svg"
  echo "$work/$name.svg"
}

# whole <name> <svg> <width> <height>: an art source on its own, as a square picture.
whole() { compose "$1" "$3" "$4" "$(body "$2")"; }
