#!/usr/bin/env bash
# Keeps the dependencies one way. The engine knows no game subsystem, and inside it each layer
# includes only itself and the layers below:
#   core <- platform <- physics, render, audio, input <- ui <- net
# (the four in the middle are peers and do not include each other). The map runtime is the lowest
# subsystem: it includes the engine and itself only. Prints every include against the order as
# file:line and fails when there is one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

declare -A ENGINE_LEVEL=([core]=0 [platform]=1 [physics]=2 [render]=2 [audio]=2 [input]=2 [ui]=3 [net]=4)
SUBSYSTEMS=(map editor gameplay session online shell server net apps tools tests bench content)
violations=0

report() {  # file line message
  echo "$1:$2: $3" >&2
  violations=$((violations + 1))
}

is_subsystem() {
  local top=$1 s
  for s in "${SUBSYSTEMS[@]}"; do [ "$s" = "$top" ] && return 0; done
  return 1
}

# Prints "line<TAB>path" for every quoted project include of a file.
quoted_includes() {
  grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' "$1" |
    sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1\t\2/' || true
}

check_engine_file() {
  local file=$1 own=${1#engine/}
  own=${own%%/*}
  local ownLevel=${ENGINE_LEVEL[$own]:-}
  if [ -z "$ownLevel" ]; then
    report "$file" 1 "engine/$own has no place in the engine's layer order (add it to tools/check-layers.sh)"
    return
  fi
  local line path top part partLevel
  while IFS=$'\t' read -r line path; do
    [ -n "$path" ] || continue
    top=${path%%/*}
    if [ "$top" = engine ]; then
      part=${path#engine/}
      part=${part%%/*}
      [ "$part" = "$own" ] && continue
      partLevel=${ENGINE_LEVEL[$part]:-}
      if [ -z "$partLevel" ]; then
        report "$file" "$line" "includes $path: engine/$part has no place in the layer order"
      elif [ "$partLevel" -ge "$ownLevel" ]; then
        report "$file" "$line" "includes $path: engine/$own may include only layers below it"
      fi
    elif is_subsystem "$top"; then
      report "$file" "$line" "includes $path: the engine includes no subsystem"
    fi
  done < <(quoted_includes "$file")
}

check_map_file() {
  local file=$1 line path top
  while IFS=$'\t' read -r line path; do
    [ -n "$path" ] || continue
    top=${path%%/*}
    if [ "$top" != engine ] && [ "$top" != map ] && is_subsystem "$top"; then
      report "$file" "$line" "includes $path: the map runtime includes only the engine and itself"
    fi
  done < <(quoted_includes "$file")
}

while IFS= read -r file; do
  case $file in
    engine/*) check_engine_file "$file" ;;
    map/*) check_map_file "$file" ;;
  esac
done < <(find engine map -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sort)

if [ "$violations" -gt 0 ]; then
  echo "check-layers: $violations include(s) against the layer order" >&2
  exit 1
fi
echo "check-layers: the includes follow the layer order"
