#!/usr/bin/env bash
# The fuzz summary counts the executions of every job, also one that crashed before its final
# statistics, and reports the coverage of the best job; a run without jobs counts its own log.
set -euo pipefail
summarize="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

expect() {
  local out
  out=$(bash "$summarize" t 30 "$dir")
  grep -qF "$1" <<<"$out" || { echo "expected '$1' in: $out"; exit 1; }
}

# -jobs=2: the main log only names the workers; one job ended normally, the other crashed.
printf 'Running 2 workers\n' >"$dir/fuzz.log"
cat >"$dir/fuzz-0.log" <<'LOG'
#1000	pulse  cov: 120 ft: 300 corp: 40/2Kb lim: 4096 exec/s: 500 rss: 60Mb
#4000	DONE   cov: 130 ft: 310 corp: 41/2Kb lim: 4096 exec/s: 500 rss: 60Mb
stat::number_of_executed_units: 4000
stat::peak_rss_mb: 60
LOG
cat >"$dir/fuzz-1.log" <<'LOG'
#2500	NEW    cov: 150 ft: 290 corp: 42/2Kb lim: 4096 exec/s: 400 rss: 61Mb L: 9/9 MS: 1 ChangeBit-
==7==ERROR: AddressSanitizer: heap-buffer-overflow
LOG
expect "executions: 6500 in 30 s over 2 job(s); cov: 150 ft: 310"

# No jobs: the fuzzer's own log holds the statistics.
rm "$dir"/fuzz-*.log
cat >"$dir/fuzz.log" <<'LOG'
#700	DONE   cov: 90 ft: 95 corp: 10/1Kb lim: 4096 exec/s: 23 rss: 50Mb
stat::number_of_executed_units: 701
LOG
expect "executions: 701 in 30 s over 1 job(s); cov: 90 ft: 95"
