#!/usr/bin/env bash
# Usage: ./play.sh [--dev] [OPTIONS]
# Builds the game and starts it. --dev starts the development build; the other options go to the game.
set -euo pipefail
root=$(dirname "$0")

program=cogspire
options=()
for option in "$@"; do
  if [[ $option == --dev ]]; then program=cogspire-dev; else options+=("$option"); fi
done

"$root/scripts/build.sh" release "$program"
exec "$root/build/release/$program" "${options[@]}"
