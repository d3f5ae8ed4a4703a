#!/usr/bin/env bash
# Runs the window-frame test program ($1) on a real X display: Xvfb with a
# 1280 x 1024 screen and openbox as the window manager, inside a D-Bus
# session as on a desktop (see tests/e2e/x11_helpers.sh). A tool that is
# missing fails the test by name.
set -u
export BIN="$1"
export X11_HELPERS="$(cd "$(dirname "$0")/../e2e" && pwd)/x11_helpers.sh"
. "$X11_HELPERS"
fresh_home
require dbus-run-session:dbus-daemon xvfb-run:xvfb xauth:xauth openbox:openbox xprop:x11-utils

# Not exec'd: the temporary home is removed when this script ends.
dbus-run-session -- xvfb-run -a -e /dev/stderr -s "-screen 0 1280x1024x24" bash -c '
  app=""
  . "$X11_HELPERS"
  openbox >/dev/null 2>&1 &
  wm=$!
  until_true 30 wm_ready || fail "openbox did not start"
  QT_QPA_PLATFORM=xcb "$BIN"
  rc=$?
  kill "$wm" 2>/dev/null
  exit $rc
'
