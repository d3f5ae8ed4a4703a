#!/usr/bin/env bash
# How fast the windows opened after start-up appear: the roster editor on a
# 56-member roster, the conditions editor with the registrant list, the result
# window after a number-order run and after a random run with the boy/girl
# pattern on, the print preview and the settings dialog, each timed inside the
# running program from its command to the end of the paint that shows it
# complete, against a yardstick of plain Qt controls built in the same process
# (bench/window_probe.cpp says how).
#
#   bench/windows.sh BENCH_WINDOWS [PROCESSES [ROUNDS]]
#
# All runs share one Xvfb without a window manager and one D-Bus session, as
# a desktop has. Every process is a fresh start of the program on the same
# settings; within one, each round opens every window and its yardstick, the
# pair in turns (window first in one round, yardstick first in the next).
# "First opening" is round 0 of a process: the window's figure comes from the
# processes that opened the window before its yardstick, the yardstick's from
# those that opened the yardstick first, so that each pays alike for what the
# process does only once. "Again" is every later round. Everything is run
# twice: with accessibility off, and with it on (the AT-SPI bus of a screen
# reader running and Qt's bridge switched on).
set -euo pipefail
probe=$(realpath "$1")
processes=${2:-6}
rounds=${3:-5}

source "$(dirname "${BASH_SOURCE[0]}")/probe_home.sh"
export PROBE="$probe" PROCESSES="$processes" ROUNDS="$rounds"

# The settings of a scenario: no splash, no countdown, the roster in the
# recent list; number order, or random order with the pattern in columns.
settings() { # SCENARIO
  local order=1 pattern=0
  [ "$1" = random ] && order=0 pattern=1
  printf '[Config]\nOptLogo=0\nOptArr=%s\nOptClm1=%s\n\n[CountDown]\nOptWait=0\n\n[FilesHistory]\nRireki(0)=%s\n' \
    "$order" "$pattern" "$BENCH_ROSTER" >"$WORK/$1.ini"
}
settings number
settings random

measure() { # OUT ACCESSIBILITY
  OUT="$1" ACCESS="$2" dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    if [ "$ACCESS" = on ]; then
      # The bus a screen reader listens on, started as a desktop starts it;
      # Qt connects its bridge to it when asked to.
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
      export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    fi
    steps_number=editor,result,preview,settings
    steps_random=editor,conditions,result
    one() { # SCENARIO MODE FIRST ROUNDS
      local steps="steps_$1"
      cp "$WORK/$1.ini" "$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"
      BENCH_MODE=$2 BENCH_FIRST=$3 BENCH_ROUNDS=$4 BENCH_TAG=$1 BENCH_STEPS=${!steps} \
        BENCH_SPEC="$WORK/$1.spec" BENCH_OUT="$OUT" timeout 300 "$PROBE"
    }
    # The yardsticks are copied from the windows first; that start also seeds
    # the data folder and the file caches, and leaves the settings file as it
    # is after a day of use (with every key the windows store), which every
    # measured start begins from.
    for scenario in number random; do
      one "$scenario" describe window 1
      cp "$XDG_CONFIG_HOME/POTORAN/POTORAN.ini" "$WORK/$scenario.ini"
    done
    : >"$OUT"
    for p in $(seq "$PROCESSES"); do
      first=window
      [ $((p % 2)) -eq 0 ] && first=yardstick
      one number measure "$first" "$ROUNDS"
      one random measure "$first" "$ROUNDS"
    done
  ' 2> >(grep -v -e "^dbus-daemon\[" -e "SpiRegistry daemon" >&2)
}

measure "$work/off" off
measure "$work/on" on

python3 - "$work/off" "$work/on" "$processes" "$rounds" <<'EOF'
import statistics, sys

def load(path):
    rows = []
    for line in open(path):
        rows.append(dict(kv.split("=", 1) for kv in line.split()))
    return rows

names = [("editor", None, "roster editor, 56 members"),
         ("conditions", None, "conditions editor + registrant list"),
         ("result", "number", "result window, number-order run"),
         ("result", "random", "result window, random run, pattern on"),
         ("preview", None, "print preview"),
         ("settings", None, "settings dialog")]

def medians(rows, step, tag):
    sel = [r for r in rows if r["step"] == step and (tag is None or r["tag"] == tag)]
    def med(xs):
        return statistics.median(xs) if xs else float("nan")
    # First opening: round 0 of the processes in which that one went first.
    first_w = [float(r["ms"]) for r in sel if r["round"] == "0" and r["who"] == "window" and r["first"] == "window"]
    first_y = [float(r["ms"]) for r in sel if r["round"] == "0" and r["who"] == "yardstick" and r["first"] == "yardstick"]
    again_w = [float(r["ms"]) for r in sel if r["round"] != "0" and r["who"] == "window"]
    again_y = [float(r["ms"]) for r in sel if r["round"] != "0" and r["who"] == "yardstick"]
    repaints = sum(int(r["repaints"]) for r in sel if r["who"] == "window")
    return med(first_w), med(first_y), med(again_w), med(again_y), repaints, len(first_w), len(again_w)

limits = {"off": 1.2, "on": 1.5}
for path, access in ((sys.argv[1], "off"), (sys.argv[2], "on")):
    rows = load(path)
    print()
    print("Accessibility %s: command to the window painted complete, ms (median; %s processes, %s rounds)"
          % (access, sys.argv[3], sys.argv[4]))
    print("  %-40s %8s %8s %6s   %8s %8s %6s  %s" % ("", "first", "yard", "ratio", "again", "yard", "ratio", "repaints"))
    for step, tag, title in names:
        fw, fy, aw, ay, rp, nf, na = medians(rows, step, tag)
        fr, ar = fw / fy, aw / ay
        print("  %-40s %8.1f %8.1f %5.2fx%s  %8.1f %8.1f %5.2fx%s  %d" % (
            title, fw, fy, fr, " " if fr <= limits[access] else "!", aw, ay, ar, " " if ar <= 1.0 else "!", rp))
    print("  targets: first opening <= %.1fx, again <= 1.0x its yardstick; ! marks a figure over its target"
          % limits[access])
    # Where the time goes: from the command to the start of the first paint
    # (building, laying out and showing the window), and that first paint.
    print("  split, ms (median): build = command to the first paint's start, paint = the first paint")
    print("  %-40s %15s %15s   %15s %15s" % ("", "first build", "first paint", "again build", "again paint"))
    for step, tag, title in names:
        sel = [r for r in rows if r["step"] == step and (tag is None or r["tag"] == tag)]
        def split(who, first):
            if first:
                rs = [r for r in sel if r["round"] == "0" and r["who"] == who and r["first"] == who]
            else:
                rs = [r for r in sel if r["round"] != "0" and r["who"] == who]
            if not rs:
                return float("nan"), float("nan")
            return (statistics.median(float(r["paint_ms"]) for r in rs),
                    statistics.median(float(r["first_ms"]) - float(r["paint_ms"]) for r in rs))
        fwb, fwp = split("window", True)
        fyb, fyp = split("yardstick", True)
        awb, awp = split("window", False)
        ayb, ayp = split("yardstick", False)
        print("  %-40s %6.1f / %6.1f %6.1f / %6.1f   %6.1f / %6.1f %6.1f / %6.1f" % (
            title, fwb, fyb, fwp, fyp, awb, ayb, awp, ayp))
    print("  (window / yardstick)")
EOF
