#!/usr/bin/env bash
# Usage: ./test.sh [release|sanitize|fuzz|thread]
# Builds the preset's programs and runs its tests: fuzz runs a short form of each fuzzer, and thread the tests of what
# runs on several threads under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
