#!/usr/bin/env bash
# Whole-program figures: the time from process start until the main window
# is shown, and the peak memory of the idle program, for the seat-change
# program (with OptLogo "0", so no splash) and for an empty Qt 6 program that
# shows a QMainWindow. Both run under one Xvfb without a window manager, in
# alternating runs, and the medians are compared.
#
#   bench/startup.sh POTORAN EMPTY_WINDOW STARTUP_PROBE [RUNS]
#
# "Shown" is the moment the X server maps the top-level window with the
# program's title (startup_probe watches the root window's MapNotify events),
# counted from just before the fork that starts the program. Memory is VmHWM
# (peak resident set) from /proc/<pid>/status after the shown program has sat
# idle for two seconds.
set -euo pipefail
potoran=$(realpath "$1")
empty=$(realpath "$2")
probe=$(realpath "$3")
runs=${4:-15}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own, so that the user's settings and data stay untouched.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
unset XDG_DOCUMENTS_DIR QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME/POTORAN" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Config]\nOptLogo=0\n' >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"
export POTORAN="$potoran" EMPTY="$empty" PROBE="$probe" RUNS="$runs" OUT="$work/runs"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  one() { "$PROBE" "$1" 2000 "$2"; }
  # The first start seeds the data folder and stores every default: not a
  # start a teacher waits through each day, so it is not counted. The empty
  # program gets a warm-up too, so both start from warm file caches.
  one "ぽとらん君 for Windows" "$POTORAN" >/dev/null
  one "empty Qt 6 program" "$EMPTY" >/dev/null
  : >"$OUT"
  for i in $(seq "$RUNS"); do
    echo "empty $(one "empty Qt 6 program" "$EMPTY")" >>"$OUT"
    echo "potoran $(one "ぽとらん君 for Windows" "$POTORAN")" >>"$OUT"
  done
'

median() { # kind field
  awk -v k="$1" -v f="$2" '$1 == k { for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == f) print kv[2] } }' "$OUT" \
    | sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
OUT="$work/runs"
e_ms=$(median empty shown_ms); p_ms=$(median potoran shown_ms)
e_kb=$(median empty hwm_kb); p_kb=$(median potoran hwm_kb)
awk -v e="$e_ms" -v p="$p_ms" -v ek="$e_kb" -v pk="$p_kb" -v n="$runs" 'BEGIN {
  t = p / e; m = pk / ek
  printf "Start-up to the main window shown (median of %d alternating runs, one Xvfb):\n", n
  printf "  empty Qt 6 program   %7.1f ms\n", e
  printf "  potoran, OptLogo 0   %7.1f ms   %.3f x the empty program (target <= 1.3): %s\n", p, t, t <= 1.3 ? "met" : "MISSED"
  printf "Peak memory of the idle program (VmHWM, median):\n"
  printf "  empty Qt 6 program   %7.1f MiB\n", ek / 1024
  printf "  potoran              %7.1f MiB   %.3f x the empty program (target <= 1.5): %s\n", pk / 1024, m, m <= 1.5 ? "met" : "MISSED"
}'
