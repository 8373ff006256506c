#!/usr/bin/env bash
# Kills teecard-cli at each call that changes a file while it deletes a
# course setting (which renumbers two competition files with it), while it
# deletes a player, while it attaches a course to every player, while a
# report stores every player's figures (Callaway, skins, quota points, match
# play) and while it closes a round (the competition file and the game count
# together). After each kill the next start must find every file as it was
# before or every file as the command leaves it, and nothing aside.
# Usage: change_kills.sh TEECARD_CLI      (exit 77: strace is missing)
set -euo pipefail

. "$(dirname "$0")/kill_cases.sh"
calls=write,pwrite64,fsync,fdatasync,ftruncate,rename,renameat,renameat2,unlink,unlinkat

run() { "$cli" --data-folder "$@"; }

# Three settings; LEAGUE.REC on setting 3, CUP.REC on setting 2, so deleting
# setting 2 changes the course file and both competition files.
mkdir "$work/before"
b=$work/before
for name in RED WHITE BLUE; do
  run "$b" course add --name "$name" --pars 4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4 \
    --hcp-holes 1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18 --front 35.5/120 --back 36.0/124 >/dev/null
done
for comp in LEAGUE CUP; do
  run "$b" new-competition "$comp" >/dev/null
  for p in ANN BEN CAL DOT; do run "$b" player add --competition "$comp.REC" --name "$p" --index 12.4; done
done
run "$b" attach --competition LEAGUE.REC --course 3
run "$b" attach --competition CUP.REC --course 2
# A close of the empty first round, kept to be undone.
run "$b" close-round --competition LEAGUE.REC --empty
# Two rounds in LEAGUE.REC for the reports to work on, and a wager for the
# skins to share.
run "$b" settings set skins-wager 60 skins-scheme carry
run "$b" score --competition LEAGUE.REC --record 1 --holes 5,4,3,6,4,5,3,4,5,4,3,5,6,4,5,3,4,5
run "$b" score --competition LEAGUE.REC --record 3 --holes 4,5,4,11,5,4,3,6,5,4,4,5,6,4,5,4,4,6

# What each delete leaves when it runs to the end.
declare -A command=(
  [course]="course delete 2"
  [player]="player delete --competition LEAGUE.REC --record 2"
  [attach]="attach --competition CUP.REC --course 1"
  [report]="report --competition LEAGUE.REC --format callaway --sort net"
  [skins]="report --competition LEAGUE.REC --format skins --group within --sort net"
  [quota]="report --competition LEAGUE.REC --format quota --group totals --to print"
  [match]="report --competition LEAGUE.REC --format match --sort net"
  [close]="close-round --competition LEAGUE.REC --clear-scores"
  [undo]="close-round --competition LEAGUE.REC --undo"
)
ops="course player attach report skins quota match close undo"
for op in $ops; do
  cp -a "$b" "$work/after-$op"
  run "$work/after-$op" ${command[$op]} >/dev/null
done

same_files() {  # folder reference
  diff -r -q "$1" "$2" >/dev/null
}

# A command that changes nothing would leave nothing to kill it in.
for op in $ops; do
  if same_files "$b" "$work/after-$op"; then
    echo "$op: ${command[$op]} changes no file"
    exit 1
  fi
done

# "call n" for every call of the delete that changes a file.
change_calls() {  # op
  cp -a "$b" "$work/count-$1"
  strace -f -qq -o "$work/$1.trace" -e trace="$calls" "$cli" --data-folder "$work/count-$1" ${command[$1]} >/dev/null
  awk '$2 !~ /^(write|pwrite64)\((1|2),/ { name = $2; sub(/\(.*/, "", name); print name " " ++count[name] }' \
    "$work/$1.trace"
}

kill_case() {  # op call n
  local d="$work/$1-$2-$3"
  cp -a "$b" "$d"
  if ! killed_at "$2" "$3" "$cli" --data-folder "$d" ${command[$1]}; then
    echo "$1: $2 #$3 was not made"
    return 0
  fi
  if ! out=$(run "$d" status 2>&1 >/dev/null); then
    echo "$1, killed at $2 #$3: the next start says: $out"
  elif ! same_files "$d" "$b" && ! same_files "$d" "$work/after-$1"; then
    echo "$1, killed at $2 #$3: files neither old nor new:" $(cd "$d" && ls -A)
    diff -r -q "$d" "$b" | sed 's/^/    vs before: /'
    diff -r -q "$d" "$work/after-$1" | sed 's/^/    vs after: /'
  fi
  return 0
}

run_kill_cases 4 change_calls kill_case $ops
