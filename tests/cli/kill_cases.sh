# Shared by the kill tests (sourced): kill a command at its Nth system call
# of a kind, and run many such cases at once. Sets $cli, the test's first
# word, and $work, a scratch folder removed at the end; without strace the
# test is skipped (exit 77).

cli=$1
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# killed_at CALL N COMMAND...: runs COMMAND and kills it at its Nth CALL;
# false when it ended without making that call.
killed_at() {
  local call=$1 n=$2
  shift 2
  # strace ends as its tracee did, killed: keep that from ending the script.
  if (strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$n" \
    "$@" >/dev/null 2>&1; exit) 2>/dev/null; then
    return 1
  fi
  return 0
}

# run_kill_cases WIDTH LIST CASE SCENARIO...: for each scenario, runs
# "CASE scenario call n" for every "call n" that "LIST scenario" prints,
# WIDTH cases at once. A case prints a line for each fault it finds (lines
# starting with four blanks only add detail). True when there were cases
# and no faults.
run_kill_cases() {
  local width=$1 list=$2 case=$3 scenario call n cases=0 failures
  shift 3
  for scenario in "$@"; do
    while read -r call n; do
      cases=$((cases + 1))
      "$case" "$scenario" "$call" "$n" >"$work/result-$cases" &
      (($(jobs -rp | wc -l) < width)) || wait -n || true
    done < <("$list" "$scenario")
  done
  wait
  failures=$(cat "$work"/result-* 2>/dev/null | grep -c -v '^    ' || true)
  cat "$work"/result-* >&2 2>/dev/null || true
  echo "$cases kills, $failures failures"
  [ "$cases" -gt 0 ] && [ "$failures" -eq 0 ]
}
