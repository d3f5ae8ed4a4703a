#!/usr/bin/env bash
# Whole-program figures: the time from process start until the main window
# is shown, and the peak memory of the idle program, for the seat-change
# program (with OptLogo "0", so no splash), for an empty Qt 6 program that
# shows a QMainWindow and, when given, for that window with a Japanese menu bar
# and status line (text_window.cpp). They run under one Xvfb without a window
# manager, in alternating runs (each round in an order of its own), and the
# medians are compared. All of it twice: on the bare Xvfb, and inside a D-Bus
# session (as on a desktop) when dbus-run-session is installed.
#
#   bench/startup.sh POTORAN EMPTY_WINDOW STARTUP_PROBE [RUNS [TEXT_WINDOW [OTHER_POTORAN]]]
#
# OTHER_POTORAN, a second build of the program (say, one without a change
# being weighed), joins the alternating runs; its time is reported beside the
# first build's, with the median of their ratio taken run by run.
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
text=""
[ -n "${5:-}" ] && text=$(realpath "$5")
other=""
[ -n "${6:-}" ] && other=$(realpath "$6")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own, so that the user's settings and data stay untouched.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
unset XDG_DOCUMENTS_DIR QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
mkdir -p "$XDG_CONFIG_HOME/POTORAN" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Config]\nOptLogo=0\n' >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"
export POTORAN="$potoran" EMPTY="$empty" TEXT="$text" OTHER="$other" PROBE="$probe" RUNS="$runs"

measure() { # OUT [WRAPPER...]: the alternating runs, one "kind key=value..." line each
  local out=$1
  shift
  OUT="$out" "$@" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    one() { "$PROBE" "$1" 2000 "$2"; }
    # The first start seeds the data folder and stores every default: not a
    # start a teacher waits through each day, so it is not counted. The other
    # programs get a warm-up too, so all start from warm file caches.
    one "ぽとらん君 for Windows" "$POTORAN" >/dev/null
    one "empty Qt 6 program" "$EMPTY" >/dev/null
    [ -z "$TEXT" ] || one "Qt 6 program with Japanese text" "$TEXT" >/dev/null
    [ -z "$OTHER" ] || one "ぽとらん君 for Windows" "$OTHER" >/dev/null
    : >"$OUT"
    kinds="empty potoran"
    [ -z "$TEXT" ] || kinds="$kinds text"
    [ -z "$OTHER" ] || kinds="$kinds other"
    # Each round starts every program once, in an order of its own, so that
    # none of them always follows the same one.
    for i in $(seq "$RUNS"); do
      for kind in $(printf "%s\n" $kinds | shuf); do
        case $kind in
          empty) echo "empty $(one "empty Qt 6 program" "$EMPTY")" ;;
          text) echo "text $(one "Qt 6 program with Japanese text" "$TEXT")" ;;
          potoran) echo "potoran $(one "ぽとらん君 for Windows" "$POTORAN")" ;;
          other) echo "other $(one "ぽとらん君 for Windows" "$OTHER")" ;;
        esac >>"$OUT"
      done
    done
  ' 2> >(grep -v "^dbus-daemon\[" >&2)
}

median() { # FILE KIND FIELD
  awk -v k="$2" -v f="$3" '$1 == k { for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == f) print kv[2] } }' "$1" \
    | sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print 0; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

paired() { # FILE KIND_A KIND_B: the median over the rounds of A's start-up time over B's
  awk -v a="$2" -v b="$3" '$1 == a || $1 == b { for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == "shown_ms") { if ($1 == a) ta[++na] = kv[2]; else tb[++nb] = kv[2] } } }
    END { for (i = 1; i <= na && i <= nb; ++i) if (tb[i] > 0) print ta[i] / tb[i] }' "$1" \
    | sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print 0; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

report() { # FILE HEADING
  local e_ms t_ms p_ms o_ms pt po e_kb t_kb p_kb o_kb
  e_ms=$(median "$1" empty shown_ms); t_ms=$(median "$1" text shown_ms); p_ms=$(median "$1" potoran shown_ms)
  o_ms=$(median "$1" other shown_ms); pt=$(paired "$1" potoran text); po=$(paired "$1" potoran other)
  e_kb=$(median "$1" empty hwm_kb); t_kb=$(median "$1" text hwm_kb); p_kb=$(median "$1" potoran hwm_kb)
  o_kb=$(median "$1" other hwm_kb)
  awk -v e="$e_ms" -v t="$t_ms" -v p="$p_ms" -v o="$o_ms" -v pt="$pt" -v po="$po" -v ek="$e_kb" -v tk="$t_kb" -v pk="$p_kb" -v ok="$o_kb" -v n="$runs" -v h="$2" 'BEGIN {
    r = p / e; m = pk / ek
    printf "%s\n", h
    printf "Start-up to the main window shown (median of %d alternating runs, one Xvfb):\n", n
    printf "  empty Qt 6 program              %7.1f ms\n", e
    if (t > 0)
      printf "  Qt 6 window with Japanese text  %7.1f ms   %.3f x the empty program\n", t, t / e
    printf "  potoran, OptLogo 0              %7.1f ms   %.3f x the empty program", p, r
    if (t > 0)
      printf "; %.3f x the window with Japanese text", p / t
    printf "\n"
    # The verdict takes the ratio run by run, which the drifting speed of the
    # machine moves far less than it moves the medians of the whole series.
    if (t > 0)
      printf "  potoran / window with Japanese text, run by run: median %.3f (target <= 1.05): %s\n", pt, pt <= 1.05 ? "met" : "MISSED"
    if (o > 0)
      printf "  the other build of potoran      %7.1f ms   potoran / other build, run by run: median %.3f\n", o, po
    printf "Peak memory of the idle program (VmHWM, median):\n"
    printf "  empty Qt 6 program              %7.1f MiB\n", ek / 1024
    if (tk > 0)
      printf "  Qt 6 window with Japanese text  %7.1f MiB   %.3f x the empty program\n", tk / 1024, tk / ek
    printf "  potoran                         %7.1f MiB   %.3f x the empty program (target <= 1.3): %s\n", pk / 1024, m, m <= 1.3 ? "met" : "MISSED"
    if (ok > 0)
      printf "  the other build of potoran      %7.1f MiB   %.3f x the empty program\n", ok / 1024, ok / ek
  }'
}

measure "$work/bare"
report "$work/bare" "On the bare Xvfb (no session bus):"
if command -v dbus-run-session >/dev/null; then
  measure "$work/session" dbus-run-session --
  echo
  report "$work/session" "Inside a D-Bus session, as on a desktop (dbus-run-session):"
fi
