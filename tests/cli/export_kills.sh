#!/usr/bin/env bash
# Kills teecard-cli at each call that changes a file while it exports a
# report to a new file and over an old one. Each kill must leave the export
# as it was (none, or the old file) or whole and new, and nothing beside it;
# the one exception is a kill in the instant between the new file's naming
# and its rename over the old one, which leaves the new file under its
# hidden name (".r.csv.XXXXXX") beside the old one.
# Usage: export_kills.sh TEECARD_CLI      (exit 77: strace is missing)
set -euo pipefail

. "$(dirname "$0")/kill_cases.sh"
calls=write,pwrite64,fsync,fdatasync,linkat,rename,renameat,renameat2,unlink,unlinkat

export QT_QPA_PLATFORM=offscreen
data=$work/data
mkdir "$data"
"$cli" --data-folder "$data" demo >/dev/null

# scenario: the rendering, and whether an old file is there first.
to_of() { echo "${1%-*}"; }
export_to() {  # folder scenario
  "$cli" --data-folder "$data" report --competition LEAGUE.REC --format standard --sort net \
    --to "$(to_of "$2")" --output "$1/r.$(to_of "$2")"
}
prepare() {  # folder scenario
  rm -rf "$1"
  mkdir -p "$1"
  [[ $2 == *-old ]] && echo "old export" >"$1/r.$(to_of "$2")"
  return 0
}

mkdir "$work/reference"
export_to "$work/reference" csv-new >/dev/null

whole() {  # file rendering
  case $2 in
    csv) cmp -s "$1" "$work/reference/r.csv" ;;
    pdf) head -c 5 "$1" | grep -q '^%PDF' && tail -c 8 "$1" | grep -q '%%EOF' ;;
  esac
}

export_calls() {  # scenario
  prepare "$work/count-$1" "$1"
  strace -f -qq -o "$work/$1.trace" -e trace="$calls" \
    "$cli" --data-folder "$data" report --competition LEAGUE.REC --format standard --sort net \
    --to "$(to_of "$1")" --output "$work/count-$1/r.$(to_of "$1")" >/dev/null
  awk '$2 !~ /^(write|pwrite64)\((1|2),/ { name = $2; sub(/\(.*/, "", name); print name " " ++count[name] }' \
    "$work/$1.trace"
}

kill_case() {  # scenario call n
  local d="$work/$1-$2-$3" to
  to=$(to_of "$1")
  prepare "$d" "$1"
  # A data folder of its own: the cases run side by side, each holding its lock.
  cp -a "$data" "$d.data"
  if ! killed_at "$2" "$3" "$cli" --data-folder "$d.data" report --competition LEAGUE.REC --format standard \
    --sort net --to "$to" --output "$d/r.$to"; then
    echo "$1: $2 #$3 was not made"
    return 0
  fi
  local files
  files=$(cd "$d" && ls -A | tr '\n' ' ')
  if [[ $files == "r.$to " ]]; then
    whole "$d/r.$to" "$to" || [[ $1 == *-old && $(cat "$d/r.$to") == "old export" ]] ||
      echo "$1, killed at $2 #$3: r.$to is neither old nor whole"
  elif [[ $files == "" && $1 == *-new ]]; then
    :
  elif [[ $2 == rename* && $1 == *-old && $files =~ ^\.r\.$to\.[0-9a-f]{6}\ r\.$to\ $ ]]; then
    :
  else
    echo "$1, killed at $2 #$3: left $files"
  fi
  return 0
}


run_kill_cases 4 export_calls kill_case csv-new csv-old pdf-old
