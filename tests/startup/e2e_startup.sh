#!/usr/bin/env bash
# The whole program under Xvfb with a fresh HOME: a first run shows the splash,
# then (five seconds later) the main window, seeds the data folder and writes
# the stored defaults; closing the main window asks, Cancel keeps it, OK ends
# the program.
#
# The machine may be busy with other X servers started at the same moment, so a
# failed run is tried once more on a fresh server and a fresh HOME; a fault in
# the program fails both.
set -u
bin="$1"
unset QT_QPA_PLATFORM XDG_DOCUMENTS_DIR

attempt() {
home="$(mktemp -d)"
HOME="$home" XDG_CONFIG_HOME="$home/.config" BIN="$bin" \
xvfb-run -a -e /dev/stderr -s "-screen 0 1280x1024x24" bash -c '
  set -o pipefail
  fail() { echo "FAIL: $*" >&2; kill "$app" 2>/dev/null; kill "$wm" 2>/dev/null; exit 1; }
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  "$BIN" extra words are ignored >/dev/null 2>&1 &
  app=$!
  start=$(date +%s%N)
  splash=$(timeout 10 xdotool search --sync --onlyvisible --name "^ぽとらん君$" | head -n1) || fail "no splash"
  timeout 3 xdotool search --onlyvisible --name "^ぽとらん君 for Windows$" >/dev/null && fail "main window during the splash"
  main=$(timeout 15 xdotool search --sync --onlyvisible --name "^ぽとらん君 for Windows$" | head -n1) || fail "no main window"
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$took" -ge 4500 ] || fail "main window after only $took ms"
  xdotool search --onlyvisible --name "^ぽとらん君$" >/dev/null && fail "splash still shown"

  docs="$HOME/Documents/POTORAN"
  for f in ONE.BMP TEN.BMP DRAG.ICO DRAG2.ICO "ぽとらん.ini"; do
    [ -f "$docs/$f" ] || fail "data folder lacks $f"
  done
  ini="$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"
  grep -qx "OptLogo=1" "$ini" || fail "OptLogo not stored"
  grep -q "^S_Left" "$ini" && fail "a position stored at start-up"

  # Close box (Alt+F4 through the window manager): the question, Cancel keeps the program.
  xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
  q=$(timeout 5 xdotool search --sync --onlyvisible --name "^終了確認$" | head -n1) || fail "no quit question"
  xdotool windowactivate --sync "$q" key --clearmodifiers Escape
  sleep 1
  kill -0 "$app" 2>/dev/null || fail "Cancel ended the program"
  grep -q "^S_Left=" "$ini" || { cat "$ini" | grep -A3 Position >&2; fail "S_Left not stored by the close"; }

  # Again, OK this time: the program ends on its own.
  xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
  q=$(timeout 5 xdotool search --sync --onlyvisible --name "^終了確認$" | head -n1) || fail "no quit question the second time"
  xdotool windowactivate --sync "$q" key --clearmodifiers Return
  for i in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "OK did not end the program"
  wait "$app"; rc=$?
  kill "$wm" 2>/dev/null
  [ "$rc" = 0 ] || { echo "FAIL: exit code $rc" >&2; exit 1; }
  echo "ok"
'
rc=$?
rm -rf "$home"
return $rc
}

attempt && exit 0
echo "first attempt failed; trying once more" >&2
attempt
