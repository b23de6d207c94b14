#!/usr/bin/env bash
# Set up, build and start the game. Extra arguments go to confluence (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec build/apps/confluence/confluence "$@"
