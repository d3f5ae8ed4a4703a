#!/usr/bin/env bash
# The whole program under Xvfb with a fresh HOME: a first run shows the splash,
# then (five seconds later) the main window, seeds the data folder and writes
# the stored defaults; closing the main window asks, Cancel keeps it, OK ends
# the program.
#
# Every step waits for what it needs (a window, the keyboard focus, a stored
# setting, the program's end) with a generous deadline instead of sleeping, so
# a busy machine makes the test slower, never wrong.
set -u
# E2E_SHOTS=folder keeps a screenshot of the screen where a step failed.
export BIN="$1"
export X11_HELPERS="$(cd "$(dirname "$0")/../e2e" && pwd)/x11_helpers.sh"
. "$X11_HELPERS"
fresh_home
require dbus-run-session:dbus-daemon xvfb-run:xvfb xauth:xauth xdotool:xdotool openbox:openbox wmctrl:wmctrl \
  xprop:x11-utils

# Inside a D-Bus session, as on a desktop (see x11_helpers.sh).
dbus-run-session -- xvfb-run -a -e /dev/stderr -s "-screen 0 1280x1024x24" bash -c '
  app=""
  . "$X11_HELPERS"

  openbox >/dev/null 2>&1 &
  wm=$!
  until_true 30 wm_ready || fail "openbox did not start"
  "$BIN" extra words are ignored >/dev/null 2>"$HOME/program.err" &
  app=$!
  start=$(date +%s%N)
  splash=$(window "ぽとらん君" 60) || fail "no splash"
  no_window "ぽとらん君 for Windows" || fail "main window during the splash"
  main=$(window "ぽとらん君 for Windows" 60) || fail "no main window"
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$took" -ge 4500 ] || fail "main window after only $took ms"
  no_window "ぽとらん君" || fail "splash still shown"

  docs="$HOME/Documents/POTORAN"
  for f in ONE.BMP TEN.BMP DRAG.ICO DRAG2.ICO "ぽとらん.ini"; do
    [ -f "$docs/$f" ] || fail "data folder lacks $f"
  done
  ini="$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"
  grep -qx "OptLogo=1" "$ini" || fail "OptLogo not stored"
  grep -q "^S_Left" "$ini" && fail "a position stored at start-up"

  # Close box (a close request through the window manager): the question, Cancel keeps the program.
  close_box "$main"
  q=$(window "終了確認") || fail "no quit question"
  keys "$q" Escape
  until_true 30 no_window "終了確認" || fail "Cancel did not close the quit question"
  stored() { grep -q "^S_Left=" "$ini"; }
  until_true 30 stored || { grep -A3 Position "$ini" >&2; fail "S_Left not stored by the close"; }
  kill -0 "$app" 2>/dev/null || fail "Cancel ended the program"

  # Again, OK this time: the program ends on its own.
  close_box "$main"
  q=$(window "終了確認") || fail "no quit question the second time"
  keys "$q" Return
  until_true 60 ended "$app" || fail "OK did not end the program"
  wait "$app"; rc=$?
  app=""
  [ "$rc" = 0 ] || fail "the program ended with exit status $rc"
  kill "$wm" 2>/dev/null
  echo "ok"
'
status=$?
exit $status
