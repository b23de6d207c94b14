#!/usr/bin/env bash
# Prints what one fuzz run did from the logs in its working directory: the executions of every job
# summed, and the coverage of the best job.
#   tools/fuzz/summarize.sh NAME SECONDS DIR
# DIR holds fuzz.log, the fuzzer's own output, and under -jobs one fuzz-N.log per job. A job counts with
# its final statistics, or with its last status line when it has none (after a crash, and in -fork
# mode, where the main log counts every worker).
set -euo pipefail
name="$1"
seconds="$2"
dir="$3"

job_logs=("$dir"/fuzz-*.log)
[ -e "${job_logs[0]}" ] || job_logs=("$dir/fuzz.log")
execs=0
cov=0
ft=0
for job_log in "${job_logs[@]}"; do
  last=$(grep -E '^#[0-9]+.*cov: ' "$job_log" | tail -n 1 || true)
  job_execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$job_log" | tail -n 1)
  [ -n "$job_execs" ] || job_execs=$(grep -oE '^#[0-9]+' <<<"$last" | tr -d '#' || true)
  execs=$((execs + ${job_execs:-0}))
  job_cov=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<<"$last")
  job_ft=$(sed -nE 's/.* ft: ([0-9]+) .*/\1/p' <<<"$last")
  [ "${job_cov:-0}" -le "$cov" ] || cov=$job_cov
  [ "${job_ft:-0}" -le "$ft" ] || ft=$job_ft
done
echo "fuzz $name: executions: $execs in $seconds s over ${#job_logs[@]} job(s); cov: $cov ft: $ft (best job)"
