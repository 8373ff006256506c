#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the programs, the help where the
# installed program finds it, the desktop entry and its icon, and the data
# of a program whose folder its user cannot write kept in the user's data
# folder.
# Usage: install_test.sh CMAKE BUILD_DIR HELP_PROBE   (exit 77: cannot run as another user)
set -euo pipefail

cmake=$1 build=$2 probe=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for f in bin/teecard bin/teecard-cli share/teecard/teecard.qhc share/teecard/teecard.qch \
  share/applications/teecard.desktop share/icons/hicolor/scalable/apps/teecard.svg; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ "$failures" -eq 0 ] || exit 1

version=$("$prefix/bin/teecard-cli" --version) || fail "the installed teecard-cli --version failed"
grep -q '5\.1' <<<"$version" || fail "teecard-cli --version printed '$version'"

# The desktop entry starts the installed program by name, with the icon
# installed under the name it gives.
entry=$prefix/share/applications/teecard.desktop
for line in '[Desktop Entry]' 'Type=Application' 'Name=Teecard' 'Exec=teecard' 'Icon=teecard'; do
  grep -qxF -- "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
fi

# The help, opened as the installed program opens it.
found=$(QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false' "$probe" "$prefix/bin" 2>/dev/null) ||
  fail "the installed program's help does not open (looked at '$found')"
[ "$found" = "$prefix/share/teecard/teecard.qhc" ] || fail "the program looks for its help at '$found'"

# A program folder its user cannot write: the data go to the user's data
# folder. Root writes anywhere, so root runs it as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "running as root without setpriv"; exit 77; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 "$work"
else
  chmod a-w "$prefix/bin"
fi
home=$work/home
mkdir -p "$home"
chmod 777 "$home"
if ! "${as_user[@]}" env -u XDG_RUNTIME_DIR HOME="$home" XDG_DATA_HOME="$home/data" \
  "$prefix/bin/teecard-cli" status >"$work/status.out" 2>&1; then
  fail "teecard-cli status from a read-only program folder failed: $(cat "$work/status.out")"
fi
[ -e "$home/data/Teecard/Teecard/Settings.fpl" ] || fail "no Settings.fpl in the user's data folder"
[ ! -e "$prefix/bin/Settings.fpl" ] || fail "the data went into the program folder"

[ "$failures" -eq 0 ]
