#!/usr/bin/env bash
# Formats the project's C++ sources with its .clang-format; with --check, changes nothing and fails
# naming each file that differs. The SDL_Renderer backend for ImGui is a vendored copy and keeps
# its upstream layout.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.hpp' '*.cpp' ':!:engine/ui/imgui_impl_*')
if [ "${1:-}" = --check ]; then
  differing=()
  for f in "${files[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || differing+=("$f")
  done
  if [ ${#differing[@]} -gt 0 ]; then
    printf '%s: differs from .clang-format\n' "${differing[@]}" >&2
    echo "format: ${#differing[@]} file(s) differ; run bash tools/format.sh" >&2
    exit 1
  fi
  echo "format: ${#files[@]} files follow .clang-format"
else
  clang-format -i "${files[@]}"
fi
