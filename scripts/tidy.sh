#!/usr/bin/env bash
# Usage: scripts/tidy.sh
# Runs clang-tidy, with the checks of .clang-tidy, over every source file of the release build.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ -f build/release/compile_commands.json ]] || scripts/build.sh release
status=0
report=$(run-clang-tidy-16 -p build/release -j "$(nproc)" -quiet "^$PWD/(src|tests|benchmarks|tools)/" 2>&1) || status=$?
# Keep the findings; drop the per-file chatter.
grep -v -E '^[0-9]+ warnings? generated\.$|^clang-tidy-16 |^Suppressed |^Use -header-filter' <<<"$report" || true
exit "$status"
