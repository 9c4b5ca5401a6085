#!/usr/bin/env bash
# Installs the built suite into a temporary staging folder (DESTDIR, prefix
# /usr, as the Debian package does) and checks it as a user of a desktop meets
# it: the installed `veltrane` runs one calculation of each program from the
# home folder, finding the data files in the installed suite; every desktop
# entry is valid and names an installed program and icon; each window program,
# started from the home folder as a desktop menu starts it, shows its window
# on the X display; the AppStream file is valid; licences and help pages are
# there. Needs an X display (ctest runs under xvfb-run) and the tools of
# x11-utils, desktop-file-utils and appstream.
# Usage: install_test.sh BUILD_DIR
set -uo pipefail

build="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/veltrane-install.XXXXXX")"
pids=()
# `cmake --install` rewrites the build's install_manifest.txt; the one of the
# user's own installation is put back at the end.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$work/install_manifest.txt"
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  if [ -f "$work/install_manifest.txt" ]; then
    cp "$work/install_manifest.txt" "$manifest"
  else
    rm -f "$manifest"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

stage="$work/stage"
prefix=/usr
if ! DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
root="$stage$prefix"
suite="$root/lib/veltrane"

export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME"
cd "$HOME" || exit 1

# --- the command-line tool on the path, one calculation per program ---------
tool="$root/bin/veltrane"
[ -x "$tool" ] || fail "$prefix/bin/veltrane is not installed"
calculations=(
  "water properties --temperature 25 --pressure 1"
  "brenna electrolyte NaCl --sweep concentration --from 0 --to 1 --points 2"
  "welkin air-gas --gas N2 --from 30 --to 35 --points 2 --temperature 10"
  "heatwise fit $suite/Heatwise/examples/water_ionization_0-100C.txt --model cg"
  "gradus species --system 1"
  "proteon background Oxalic --from 0 --to 1 --points 2"
  "electrolytes mean NaCl --from 0.5 --to 1 --points 2"
  "species sweep $suite/Species/examples/phosphoric_acid.spc --ph 2 12"
)
for c in "${calculations[@]}"; do
  # shellcheck disable=SC2086
  if ! timeout 60 "$tool" $c >"$work/out.txt" 2>"$work/err.txt"; then
    fail "veltrane $c: $(cat "$work/err.txt")"
  elif [ "$(wc -l <"$work/out.txt")" -lt 2 ]; then
    fail "veltrane $c printed no table"
  else
    echo "ok: veltrane $c ($(($(wc -l <"$work/out.txt") - 1)) rows)"
  fi
done

# --- licences, AppStream metadata, help pages --------------------------------
for f in share/doc/veltrane/LICENSE share/doc/veltrane/LICENSE.OpenChemistry-molecules.txt share/doc/veltrane/PHREEQC_NOTICE.TXT; do
  [ -s "$root/$f" ] || fail "$prefix/$f is missing"
done
metainfo="$root/share/metainfo/org.veltrane.Veltrane.metainfo.xml"
if ! appstreamcli validate --no-net --pedantic "$metainfo" >"$work/as.txt" 2>&1; then
  cat "$work/as.txt"
  fail "appstreamcli validate $metainfo"
fi
[ -f "$suite/data/help/veltrane.html" ] || fail "the help page of the veltrane tool is missing"

# --- desktop entries and their programs --------------------------------------
# The window of process $1: an X window with a name whose _NET_WM_PID is $1,
# looked for during at most $2 seconds.
window_of() {
  local pid="$1" tries=$(($2 * 4)) id
  for ((i = 0; i < tries; i++)); do
    while read -r id; do
      if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qw "= $pid"; then
        echo "$id"
        return 0
      fi
    done < <(xwininfo -root -tree 2>/dev/null | awk '$1 ~ /^0x/ && $2 != "(has" {print $1}')
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.25
  done
  return 1
}

# The names of the visible windows of process $1, one a line.
titles_of() {
  local id
  while read -r id; do
    if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qw "= $1" \
      && xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
      xprop -id "$id" WM_NAME | sed 's/^[^=]*= //'
    fi
  done < <(xwininfo -root -tree 2>/dev/null | awk '$1 ~ /^0x/ && $2 != "(has" {print $1}')
}

entries=("$root"/share/applications/*.desktop)
[ -e "${entries[0]}" ] || fail "no desktop entry is installed"
programs=0
for entry in "${entries[@]}"; do
  name="$(basename "$entry" .desktop)"
  desktop-file-validate "$entry" || fail "$name.desktop is not valid"
  exe="$(sed -n 's/^Exec="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$entry")"
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$name: icon $icon.svg is missing"
  program="$stage$exe"
  if [ ! -x "$program" ]; then
    fail "$name: $exe is not installed"
    continue
  fi
  help="$(dirname "$program")/data/help/$(basename "$program" | tr '[:upper:]' '[:lower:]').html"
  [ -f "$help" ] || fail "$name: its help page ${help#"$stage"} is missing"
  programs=$((programs + 1))
  # Started directly, so that $! is the program's own process (the one its
  # window names); it is ended below, or at exit by the cleanup.
  QT_QPA_PLATFORM=xcb "$program" >"$work/$name.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  if id="$(window_of "$pid" 30)"; then
    echo "ok: $name shows window $id ($(xprop -id "$id" WM_NAME | sed 's/^[^=]*= //'))"
    # A program that misses its data files says so in a message box at start.
    sleep 1
    boxes="$(titles_of "$pid" | grep -E '^"(Error|Error:|ATTENTION!|Attention!|Warning)"$')"
    [ -z "$boxes" ] || fail "$name shows a message box at start: $boxes"
  else
    cat "$work/$name.log"
    fail "$name: no window within 30 s"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done

# Every installed window program has its desktop entry.
installed=$(find "$suite" -mindepth 2 -type f -perm -u+x ! -path '*/data/*' ! -name '*.txt' | wc -l)
[ "$installed" -eq "$programs" ] || fail "$installed window programs installed but $programs started from desktop entries"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "installed suite: all checks passed"
