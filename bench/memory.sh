#!/usr/bin/env bash
# Memory over many result windows: the program, inside one run under Xvfb,
# opens the roster editor on a 56-member roster and closes it, then runs (no
# countdown) and closes the result window, CYCLES times; the resident set
# after 10 cycles and after CYCLES is printed, with the growth between them
# (bench/window_probe.cpp, BENCH_MODE=memory).
#
#   bench/memory.sh BENCH_WINDOWS [CYCLES]
set -euo pipefail
probe=$(realpath "$1")
cycles=${2:-200}

source "$(dirname "${BASH_SOURCE[0]}")/probe_home.sh"
printf '[Config]\nOptLogo=0\nOptArr=1\n\n[CountDown]\nOptWait=0\n\n[FilesHistory]\nRireki(0)=%s\n' \
  "$BENCH_ROSTER" >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"

BENCH_MODE=memory BENCH_STEPS=editor,result BENCH_CYCLES="$cycles" BENCH_MARKS="10,$cycles" \
  BENCH_SETTLE_MS=20 BENCH_OUT="$work/rss" \
  dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" timeout 900 "$probe" \
  2> >(grep -v -e "^dbus-daemon\[" -e "SpiRegistry daemon" -e "^bench_windows: accessibility" >&2)

python3 - "$work/rss" "$cycles" <<'PY'
import sys
rss = {}
for line in open(sys.argv[1]):
    kv = dict(f.split("=", 1) for f in line.split())
    rss[int(kv["cycles"])] = int(kv["rss_kb"]) / 1024
n = int(sys.argv[2])
print()
print("Memory over result windows (open the roster editor, run, close the result window):")
print("  RSS after 10 cycles %.1f MiB, after %d cycles %.1f MiB: %+.1f MiB (target: within 3 MB)"
      % (rss[10], n, rss[n], rss[n] - rss[10]))
PY
