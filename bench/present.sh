#!/usr/bin/env bash
# The presentation view's speed (bench/present_probe.cpp says how): how long
# it takes to appear against the result window, and the frames of a full
# reveal of 56 names at 1920 x 1080, each counted against 17 ms (one frame
# of a 60 Hz projector).
#
#   bench/present.sh BENCH_PRESENT [PROCESSES [ROUNDS]]
#
# Every process is a fresh start on the same settings under one Xvfb of
# 1920 x 1080 and one D-Bus session; "first" is round 0 of the processes in
# which that window went first, "again" every later round. Everything is run
# with accessibility off and on (a screen reader's AT-SPI bus running).
set -euo pipefail
probe=$(realpath "$1")
processes=${2:-6}
rounds=${3:-5}

source "$(dirname "${BASH_SOURCE[0]}")/probe_home.sh"
export PROBE="$probe" PROCESSES="$processes" ROUNDS="$rounds"

measure() { # OUT ACCESSIBILITY
  OUT="$1" ACCESS="$2" dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
    set -euo pipefail
    if [ "$ACCESS" = on ]; then
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
      export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    fi
    : >"$OUT"
    for p in $(seq "$PROCESSES"); do
      first=result
      [ $((p % 2)) -eq 0 ] && first=present
      rm -rf "$WORK/probe" && mkdir -p "$WORK/probe"
      BENCH_MODE=open BENCH_FIRST=$first BENCH_ROUNDS=$ROUNDS BENCH_HOME="$WORK/probe" BENCH_OUT="$OUT" \
        timeout 300 "$PROBE"
    done
    rm -rf "$WORK/probe" && mkdir -p "$WORK/probe"
    BENCH_MODE=reveal BENCH_HOME="$WORK/probe" BENCH_OUT="$OUT" timeout 300 "$PROBE"
  ' 2> >(grep -v -e "^dbus-daemon\[" -e "SpiRegistry daemon" >&2)
}

measure "$work/off" off
measure "$work/on" on

python3 - "$work/off" "$work/on" "$processes" "$rounds" <<'PY'
import statistics, sys

def load(path):
    return [dict(kv.split("=", 1) for kv in line.split()) for line in open(path)]

for path, access in ((sys.argv[1], "off"), (sys.argv[2], "on")):
    rows = load(path)
    opens = [r for r in rows if r["mode"] == "open"]
    def med(xs):
        return statistics.median(xs) if xs else float("nan")
    first_r = [float(r["result_ms"]) for r in opens if r["round"] == "0" and r["first"] == "result"]
    first_p = [float(r["present_ms"]) for r in opens if r["round"] == "0" and r["first"] == "present"]
    again_r = [float(r["result_ms"]) for r in opens if r["round"] != "0"]
    again_p = [float(r["present_ms"]) for r in opens if r["round"] != "0"]
    frames = [r for r in rows if r["mode"] == "frame"]
    ticks = [float(r["ms"]) for r in frames if r["kind"] == "tick"]
    enter = [float(r["ms"]) for r in frames if r["kind"] == "enter"]
    size = next((r for r in rows if r["mode"] == "size"), {"width": "?", "height": "?"})
    print()
    print("Presentation view, accessibility %s (%s processes, %s rounds): command to the window painted, ms (median)"
          % (access, sys.argv[3], sys.argv[4]))
    print("  %-28s %8s %8s" % ("", "first", "again"))
    print("  %-28s %8.1f %8.1f" % ("result window", med(first_r), med(again_r)))
    print("  %-28s %8.1f %8.1f" % ("presentation view", med(first_p), med(again_p)))
    over_r = [float(r["present_ms"]) for r in opens if r["round"] != "0" and r["view_first"] == "0"]
    after = [float(r["present_ms"]) for r in opens if r["round"] != "0" and r["view_first"] == "1"]
    print("  %-28s %8s %8.1f" % ("  over the result window (F5)", "", med(over_r)))
    print("  %-28s %8s %8.1f" % ("  after the countdown", "", med(after)))
    fr, ar = med(first_p) / med(first_r), med(again_p) / med(again_r)
    print("  %-28s %7.2fx %7.2fx   target: <= 1.0x%s" % ("view / result window", fr, ar,
          "" if fr <= 1 and ar <= 1 else "  (not met)"))
    over = [t for t in ticks + enter if t > 17]
    print("  reveal at %sx%s: %d frames of one name (a full reveal of 56, and 5 before an Enter),"
          " median %.2f ms, max %.2f ms; Enter: %s ms; frames over 17 ms: %d"
          % (size["width"], size["height"], len(ticks), med(ticks), max(ticks) if ticks else float("nan"),
             ", ".join("%.2f" % e for e in enter), len(over)))
PY
