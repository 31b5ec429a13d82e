#!/usr/bin/env bash
# Usage: scripts/build.sh PRESET [TARGET...]
# Installs the packages that are missing, then builds the targets (by default those of the preset).
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing_packages() {
  local missing=() package
  while read -r package; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || missing+=("$package")
  done < <(grep -Ev '^(#|$)' scripts/packages.txt)
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

preset=$1
shift
if command -v dpkg-query >/dev/null; then
  install_missing_packages
else
  echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
fi
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
# Without targets, those of the build preset: all of them unless it names some.
cmake --build --preset "$preset" ${1:+--target "$@"}
