#!/usr/bin/env bash
# Usage: scripts/fuzz.sh SECONDS [NAME...]
# Runs each fuzzer (all of them by default) for that long on two processes, after the short form's seeds and whatever
# earlier long runs found (in build/fuzz/tests/fuzz/found/). Logs and faults go to build/fuzz/long/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=$1
shift
names=("$@")
((${#names[@]})) || names=(Save Store Analytics Preferences ChatReply RichText JoystickRecording)

scripts/build.sh fuzz
out=build/fuzz/long
mkdir -p "$out"
for name in "${names[@]}"; do
  dictionary=()
  [[ -f tests/fuzz/$name.dict ]] && dictionary=(-dict="tests/fuzz/$name.dict")
  mkdir -p "build/fuzz/tests/fuzz/found/$name"
  echo "$name: ${seconds}s, log in $out/$name.log"
  ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer UBSAN_OPTIONS=print_stacktrace=1 \
    "build/fuzz/fuzz_$name" -fork=2 -ignore_crashes=1 -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$out/$name-" "${dictionary[@]}" \
    "build/fuzz/tests/fuzz/found/$name" "tests/fuzz/corpus/$name" >"$out/$name.log" 2>&1 || true
  grep -E '^#[0-9]+: cov|INFO: exiting|==ERROR|FAULT' "$out/$name.log" | tail -3
done
