#!/usr/bin/env bash
# shellcheck disable=SC2034  # the value lists are read through pick's nameref
# Damages the demo league's files at random (bytes, odd numbers in and out of
# the fields, cut or grown files) and runs a report on each copy, every
# format, sort, grouping and rendering in turn. Each run must end with 0, 1 or
# 2 within the per-run limit, without a signal or a sanitizer report.
# Usage: report_fuzz.sh TEECARD_CLI SECONDS [SEED [CASE]]
#   SEED defaults to one from the clock and is printed; CASE runs that case
#   alone and keeps its files. TEECARD_FUZZ_SECONDS and TEECARD_FUZZ_SEED
#   stand in for the arguments (for a run through ctest).
# A failure keeps the damaged folder and prints the seed, the case and the
# command that failed.
set -euo pipefail

cli=$1
seconds=${TEECARD_FUZZ_SECONDS:-$2}
seed=${3:-${TEECARD_FUZZ_SEED:-$((($(date +%s%N) / 1000) % 1000000))}}
only_case=${4:-}
per_run=${TEECARD_FUZZ_RUN_LIMIT:-60}

# Distinct exit codes for the sanitizers; the caller's other options stay.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}exitcode=86"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:exitcode=87"
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d "${TMPDIR:-/tmp}/report-fuzz.XXXXXX")
keep=0
trap '[ "$keep" = 1 ] || rm -rf "$work"' EXIT

formats=(standard callaway hidden bestball skins quota match)
sorts=(gross net)
groups=(individual totals within season)
renderings=(screen print csv html pdf)

# Little-endian bit patterns worth a try beside random ones.
i16s=(0 1 -1 2 -2 4 5 12 13 17 18 19 20 21 26 27 99 100 127 128 255 256 999
  16384 -16384 32766 32767 -32767 -32768 0xd800 0xdc00 0xfffe)
i32s=(0 1 -1 12 13 18 19 255 1346 0x7fff 0x8000 0xffff 0x10000 0x7fffffff 0x80000000)
# NaN, -NaN, signalling NaN, +-inf, +-max, 3e38, +-1e10, 2^31, -2^31-256,
# 32768, -32769, 65536, least denormal, -0, 0.5, -10.5, 54.5, 99.95, 1e-30.
f32s=(0000c07f 0000c0ff 0100807f 0000807f 000080ff ffff7f7f ffff7fff e6b1617f
  f9021550 f90215d0 0000004f 010000cf 00000047 000100c7 00008047 01000000
  00000080 0000003f 000028c1 00005a42 66e6c742 6042a20d)
# NaN, -NaN, +-inf, +-max, +-1e19, 9.3e18, 2^63, 2^31, -2^31-1, 32768,
# -32769, 65536, least denormal, -0, 0.5, +-1e300.
f64s=(000000000000f87f 000000000000f8ff 000000000000f07f 000000000000f0ff
  ffffffffffffef7f ffffffffffffefff 003d9160e458e143 003d9160e458e1c3
  40643f970722e043 000000000000e043 000000000000e041 000020000000e0c1
  000000000000e040 000000002000e0c0 000000000000f040 0100000000000000
  0000000000000080 000000000000e03f 9c7500883ce4377e 9c7500883ce437fe)
chars=(0 1 32 48 49 78 89 110 121 127 128 129 141 143 144 157 160 255)
dates=("13-32-26" "00-00-00" "02-30-24" "99-99-99" "12-06-2" "--------"
  "        " "1-1-2026" "12/31/99" "ab-cd-ef")

# Numeric fields as "offset type count", laid out as in
# src/core/data/records.hpp; neighbours of one type are merged.
player_fields=("27 char 1" "28 i16 1" "30 f32 1" "34 i16 3" "42 i16 19" "80 f64 1"
  "88 i16 18" "124 f64 1" "132 i16 20" "172 f32 20" "252 date 20" "412 i16 21"
  "454 i16 21" "496 i16 21" "538 i16 21" "580 f64 54" "1012 i16 135"
  "1282 i16 1" "1284 f64 1" "1292 i16 1" "1294 f64 1" "1302 i16 3" "1324 i16 2"
  "1328 f32 1")
course_fields=("25 i16 37" "99 f32 3" "111 i16 3")
settings_fields=("18 char 1" "55 f32 1" "59 i16 12" "83 i16 41" "167 f32 18"
  "239 i16 1" "315 char 2" "325 i16 1" "341 i16 1" "349 char 1" "356 i16 32"
  "505 f32 1" "509 char 2")

# Every helper answers in REPLY: $RANDOM drawn in a command substitution's
# subshell leaves the shell's own sequence where it was, and values repeat.
rand() {  # n: 0 to n-1
  REPLY=$((((RANDOM << 15) | RANDOM) % $1))
}

pick() {  # array name: one of its elements
  local -n list=$1
  rand ${#list[@]}
  REPLY=${list[REPLY]}
}

le() {  # bytes value: the value's low bytes, little-endian, as hex
  local i byte hex=""
  for ((i = 0; i < $1; i++)); do
    printf -v byte '%02x' $((($2 >> (8 * i)) & 255))
    hex+=$byte
  done
  REPLY=$hex
}

random_hex() {  # bytes
  local i byte hex=""
  for ((i = 0; i < $1; i++)); do
    printf -v byte '%02x' $((RANDOM & 255))
    hex+=$byte
  done
  REPLY=$hex
}

poke() {  # file offset hex: writes the bytes at offset
  local i esc=""
  for ((i = 0; i < ${#3}; i += 2)); do esc+="\\x${3:i:2}"; done
  # shellcheck disable=SC2059  # the format holds only \x escapes
  printf "$esc" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

size_of() { REPLY=$(stat -c %s "$1"); }

width_of() {  # type
  case $1 in char) REPLY=1 ;; i16) REPLY=2 ;; i32 | f32) REPLY=4 ;; f64 | date) REPLY=8 ;; esac
}

# A value of the type: one of the odd ones above or random bits.
value_of() {  # type
  local type=$1
  if ((RANDOM % 3 == 0)); then
    width_of "$type"
    random_hex "$REPLY"
    return
  fi
  case $type in
    char) pick chars && le 1 "$REPLY" ;;
    i16) pick i16s && le 2 "$REPLY" ;;
    i32) pick i32s && le 4 "$REPLY" ;;
    f32) pick f32s ;;
    f64) pick f64s ;;
    date)
      pick dates
      local text byte hex="" i
      printf -v text '%-8s' "$REPLY"
      for ((i = 0; i < 8; i++)); do
        printf -v byte '%02x' "'${text:i:1}"
        hex+=$byte
      done
      REPLY=$hex
      ;;
  esac
}

# One change to one file; record is the file's record size.
mutate() {  # file record fields-array-name
  local file=$1 record=$2 size offset n type count hex
  size_of "$file"
  size=$REPLY
  rand 12
  case $REPLY in
    0 | 1) # a field of some record, with an odd value of its type
      ((size > 0)) || return 0
      pick "$3"
      read -r offset type count <<<"$REPLY"
      width_of "$type"
      local width=$REPLY
      rand $(((size + record - 1) / record))
      offset=$((REPLY * record + offset))
      rand "$count"
      offset=$((offset + REPLY * width))
      value_of "$type"
      if ((offset < size)); then poke "$file" "$offset" "$REPLY"; fi
      ;;
    2 | 3) # a number of any type anywhere, aligned or not
      ((size > 0)) || return 0
      local types=(i16 i32 f32 f64)
      pick types
      value_of "$REPLY"
      hex=$REPLY
      rand "$size"
      poke "$file" "$REPLY" "$hex"
      ;;
    4) # random bytes
      ((size > 0)) || return 0
      rand 8
      n=$((REPLY + 1))
      while ((n-- > 0)); do
        rand "$size"
        offset=$REPLY
        random_hex 1
        poke "$file" "$offset" "$REPLY"
      done
      ;;
    5) # flipped bits
      ((size > 0)) || return 0
      rand 4
      n=$((REPLY + 1))
      while ((n-- > 0)); do
        rand "$size"
        offset=$REPLY
        local byte
        byte=$(od -An -tu1 -j "$offset" -N1 "$file")
        le 1 $((byte ^ (1 << (RANDOM % 8))))
        poke "$file" "$offset" "$REPLY"
      done
      ;;
    6) # cut inside a record (a torn last record)
      rand $((size / record + 1))
      offset=$((REPLY * record))
      rand "$record"
      truncate -s $((offset + REPLY)) "$file"
      ;;
    7) # cut anywhere, at times to nothing
      rand $((size + 1))
      ((RANDOM % 8)) || REPLY=0
      truncate -s "$REPLY" "$file"
      ;;
    8) # cut at a record's end
      rand $((size / record + 1))
      truncate -s $((REPLY * record)) "$file"
      ;;
    9) # garbage on the end
      rand $((2 * record))
      n=$((REPLY + 1))
      rand $((garbage_size - n + 1))
      dd if="$work/garbage" bs=4096 iflag=skip_bytes,count_bytes skip="$REPLY" count="$n" \
        status=none >>"$file"
      ;;
    10) # whole records repeated on the end: more than the file should hold
      ((size >= record)) || return 0
      rand 3
      n=$((REPLY + 1))
      while ((n-- > 0)); do
        rand $((size / record))
        dd if="$file" bs="$record" skip="$REPLY" count=1 status=none >>"$file"
      done
      ;;
    11) # one stretch copied over another, often a whole record
      ((size > 0)) || return 0
      local to
      if ((RANDOM % 2 && size >= 2 * record)); then
        rand $((size / record))
        offset=$((REPLY * record))
        rand $((size / record))
        to=$((REPLY * record))
        n=$record
      else
        rand "$size"
        offset=$REPLY
        rand "$size"
        to=$REPLY
        rand $((record + 1))
        n=$REPLY
      fi
      dd if="$file" bs=4096 iflag=skip_bytes,count_bytes skip="$offset" count="$n" status=none |
        dd of="$file" bs=4096 oflag=seek_bytes seek="$to" conv=notrunc status=none
      ;;
  esac
}

failed() {  # case reason command...
  local case=$1 reason=$2
  shift 2
  keep=1
  echo "report_fuzz: seed $seed, case $case: $reason"
  echo "  the damaged files: $work/case-$case (a run may change them: copy them first)"
  echo "  to run it again: $0 $cli 0 $seed $case"
  echo "  the command: QT_QPA_PLATFORM=offscreen $*"
  sed 's/^/    /' "$work/stderr" | tail -n 60
  exit 1
}

demo=$work/demo
mkdir "$demo"
"$cli" --data-folder "$demo" demo >/dev/null
# The undamaged league must report, or every case would stop at the same refusal.
cp -a "$demo" "$work/case-0"
if ! "$cli" --data-folder "$work/case-0" report --competition LEAGUE.REC --format standard \
  >/dev/null 2>"$work/stderr"; then
  failed 0 "the undamaged demo league gives no report" "$cli" --data-folder "$work/case-0" report \
    --competition LEAGUE.REC --format standard
fi
rm -rf "$work/case-0"

# Random bytes to append, made once: drawing them in the shell per case is slow.
garbage_size=4096
RANDOM=$seed
random_hex "$garbage_size"
poke "$work/garbage" 0 "$REPLY"

declare -A exits=()

# One case: a fresh copy of the demo, damaged, then one report on it.
run_case() {  # case
  local case=$1 input=$work/case-$1 n rc
  # Each case draws from its own seed, so one case replays without the rest.
  RANDOM=$(((seed * 100003 + case) % 2147483647))
  rm -rf "$input" "$work/run"
  cp -a "$demo" "$input"
  rand 4
  n=$((REPLY + 1))
  ((RANDOM % 8)) || n=$((n + 12))
  while ((n-- > 0)); do
    rand 10
    if ((REPLY < 6)); then
      mutate "$input/LEAGUE.REC" 1346 player_fields
    elif ((REPLY < 9)); then
      mutate "$input/Settings.fpl" 511 settings_fields
    else
      mutate "$input/Courses.fpl" 117 course_fields
    fi
  done
  cp -a "$input" "$work/run"

  local format=${formats[case % ${#formats[@]}]} sort group to
  pick sorts && sort=$REPLY
  pick groups && group=$REPLY
  pick renderings && to=$REPLY
  command=("$cli" --data-folder "$work/run" report --competition LEAGUE.REC --format "$format"
    --sort "$sort" --group "$group" --to "$to")
  if [ "$to" = pdf ] || ((RANDOM % 2)); then
    rm -f "$work/report.$to"
    command+=(--output "$work/report.$to")
  fi

  rc=0
  timeout -k 5 "$per_run" "${command[@]}" >/dev/null 2>"$work/stderr" || rc=$?
  exits[$rc]=$((${exits[$rc]:-0} + 1))
  # The command on the damaged files as they were before the run.
  repro=("${command[@]}")
  repro[2]=$input
  if ((rc == 124 || rc == 137)); then
    failed "$case" "no end within $per_run s" "${repro[@]}"
  elif ((rc == 86 || rc == 87)) || grep -q -E 'Sanitizer|runtime error:' "$work/stderr"; then
    failed "$case" "a sanitizer report (exit $rc)" "${repro[@]}"
  elif ((rc > 2)); then
    failed "$case" "exit $rc" "${repro[@]}"
  fi
}

if [ -n "$only_case" ]; then
  echo "report_fuzz: seed $seed, case $only_case"
  run_case "$only_case"
  keep=1
  echo "report_fuzz: exit ${!exits[*]}; the damaged files: $work/case-$only_case"
  echo "  the command: ${repro[*]}"
  exit 0
fi

echo "report_fuzz: seed $seed, $seconds s"
cases=0
end=$((SECONDS + seconds))
while ((SECONDS < end)); do
  cases=$((cases + 1))
  run_case "$cases"
  rm -rf "$work/case-$cases"
done
summary=""
for rc in "${!exits[@]}"; do summary+=" exit $rc: ${exits[$rc]},"; done
echo "report_fuzz: seed $seed, $cases cases in $SECONDS s:${summary%,}"
