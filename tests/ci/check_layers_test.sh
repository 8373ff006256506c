#!/usr/bin/env bash
# The layer check passes a tree whose includes run with the layers and
# fails, naming the file, one with an include against them, a Qt header in
# the core, or an include cycle. Arguments: cmake, the check script.
set -euo pipefail
cmake=$1
check=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

file() { mkdir -p "$root/$(dirname "$1")"; printf '%s\n' "${@:2}" > "$root/$1"; }
expect() {  # expect pass|fail TEXT
  local out rc=0
  out=$("$cmake" -DROOT="$root" -P "$check" 2>&1) || rc=$?
  if [ "$1" = pass ] && [ $rc -ne 0 ]; then echo "expected a pass: $out"; exit 1; fi
  if [ "$1" = fail ]; then
    [ $rc -ne 0 ] || { echo "expected a failure naming $2"; exit 1; }
    grep -qF "$2" <<<"$out" || { echo "expected '$2' in: $out"; exit 1; }
  fi
}

file core/data/records.hpp '#pragma once' '#include <string>'
file core/results/report.hpp '#include "core/data/records.hpp"'
file paint/page.cpp '#include "core/results/report.hpp"' '#include <QPainter>'
file gui/widgets/screen.hpp '#include "paint/page.cpp"'
file gui/shell/window.cpp '#include "gui/widgets/screen.hpp"'
file cli/report.cpp '#include "paint/page.cpp"'
file app/main.cpp '#include "gui/shell/window.cpp"' '#include "cli/report.cpp"'
expect pass

for bad in 'core/data/records.hpp:#include "core/results/report.hpp"' \
           'core/results/report.hpp:#include <QString>' \
           'paint/page.cpp:#include "gui/widgets/screen.hpp"' \
           'cli/report.cpp:#include "gui/widgets/screen.hpp"' \
           'gui/widgets/screen.hpp:#include "cli/report.cpp"' \
           'gui/widgets/screen.hpp:#include "gui/shell/window.cpp"' \
           'core/results/report.hpp:#include "elsewhere/thing.hpp"'; do
  f=${bad%%:*}
  cp "$root/$f" "$root/$f.keep"
  echo "${bad#*:}" >> "$root/$f"
  expect fail "$f"
  mv "$root/$f.keep" "$root/$f"
done
expect pass

file core/data/a.hpp '#include "core/data/b.hpp"'
file core/data/b.hpp '#include "core/data/a.hpp"'
expect fail "core/data/a.hpp: on an include cycle"
rm "$root/core/data/a.hpp" "$root/core/data/b.hpp"

file tools/odd.cpp '#include <vector>'
expect fail "tools/odd.cpp: lies in no layer's folder"
echo "layer check: every case as expected"
