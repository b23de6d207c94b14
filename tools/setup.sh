#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, or says exactly how to.
# Sourced by the run and test scripts; safe to run again (it only installs what is missing).
#   tools/setup.sh               what the build and the tests need
#   tools/setup.sh --sanitizers  also clang with its sanitizer and fuzzer runtimes and the symbolizer
set -euo pipefail

CONFLUENCE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev libenet-dev libpugixml-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libimgui-dev nlohmann-json3-dev
  libglm-dev libspdlog-dev libfmt-dev libcli11-dev libsecret-1-dev fonts-dejavu-core xvfb xauth librsvg2-bin
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
)
# Debian's clang does not pull in the sanitizer and fuzzer runtimes; llvm brings llvm-symbolizer, without
# which sanitizer reports carry bare addresses.
if [ "${1:-}" = "--sanitizers" ]; then
  CONFLUENCE_PACKAGES+=(clang libclang-rt-dev llvm)
fi

missing=()
for pkg in "${CONFLUENCE_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "These packages are missing. Install them, then run this command again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
