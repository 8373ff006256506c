#!/usr/bin/env bash
# The package check on this build: run.sh's list passes, a list without a
# package whose CMake files the build uses fails naming it, and a package
# that another one in the list depends on may be left out.
# Usage: check_packages_test.sh CHECK RUN_SH BUILD_DIR   (exit 77: no apt here)
set -euo pipefail

check=$1 run_sh=$2 build=$3
command -v dpkg >/dev/null && command -v apt-cache >/dev/null || { echo "no dpkg or apt-cache"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# left out | exit | a line the check must print
while IFS='|' read -r left_out want_exit want_line; do
  list=$run_sh
  if [ -n "$left_out" ]; then
    list=$work/run.sh
    sed "/^packages=(/,/^)/s/ $left_out\( \|\$\)/\1/" "$run_sh" >"$list"
    if cmp -s "$run_sh" "$list"; then
      echo "FAIL: $left_out is not in run.sh's list"
      failures=$((failures + 1))
      continue
    fi
  fi
  got_exit=0
  out=$("$check" "$build" "$list" 2>&1) || got_exit=$?
  [ "$got_exit" -ne 3 ] || { echo "$out"; exit 77; }
  if [ "$got_exit" -ne "$want_exit" ] || ! grep -qF -- "$want_line" <<<"$out"; then
    echo "FAIL: without '${left_out:-nothing}': exit $got_exit, expected $want_exit and \"$want_line\":"
    echo "$out"
    failures=$((failures + 1))
  fi
done <<'CASES'
|0|come with run.sh's list
libqt6opengl6-dev|1|Qt6OpenGL: libqt6opengl6-dev (for
libgtest-dev|0|come with run.sh's list
CASES
[ "$failures" -eq 0 ]
