#!/usr/bin/env bash
# Kills teecard-cli at each file system call it makes while taking and
# releasing its lock, on a data folder with no lock, with a lock left by a
# dead program and with an empty one. After each kill the next start must
# work and leave nothing but the data files behind.
# Usage: lock_kills.sh TEECARD_CLI      (exit 77: strace is missing)
set -euo pipefail

. "$(dirname "$0")/kill_cases.sh"

mkdir "$work/template"
"$cli" --data-folder "$work/template" status >/dev/null
expected=$(ls -A "$work/template")
dead_pid=$(cat /proc/sys/kernel/pid_max)  # no process has this number
calls=openat,flock,write,fdatasync,unlink,close

# A data folder as the scenario has it.
prepare() {  # folder scenario
  cp -a "$work/template" "$1"
  case $2 in
    none) ;;
    dead) printf '%s\nteecard-cli\n%s\n' "$dead_pid" "$(hostname)" >"$1/.teecard.lock" ;;
    empty) : >"$1/.teecard.lock"; touch -d '-1 min' "$1/.teecard.lock" ;;
  esac
}

# "call n" for every call the program makes from its first look at the lock
# file to the lock's release, counted per system call as strace counts them.
lock_calls() {  # scenario
  prepare "$work/$1" "$1"
  strace -f -qq -o "$work/$1.trace" -e trace="$calls" "$cli" --data-folder "$work/$1" status >/dev/null
  awk '{ name = $2; sub(/\(.*/, "", name); seen[NR] = name " " ++count[name] }
       /teecard\.lock/ { if (!first) first = NR; last = NR }
       END { for (i = first; i <= last; i++) print seen[i] }' "$work/$1.trace"
}

# One kill and the start after it; says what went wrong, if anything.
kill_case() {  # scenario call n
  local d="$work/$1-$2-$3"
  prepare "$d" "$1"
  if ! killed_at "$2" "$3" "$cli" --data-folder "$d" status; then
    echo "$1: $2 #$3 was not made"
  elif ! out=$("$cli" --data-folder "$d" status 2>&1 >/dev/null); then
    echo "$1, killed at $2 #$3: the next start says: $out"
  elif [ "$(ls -A "$d")" != "$expected" ]; then
    echo "$1, killed at $2 #$3: left behind:" $(ls -A "$d")
  fi
  return 0
}

# Most cases wait for a lock file to grow old enough: run several at once.
run_kill_cases 8 lock_calls kill_case none dead empty
