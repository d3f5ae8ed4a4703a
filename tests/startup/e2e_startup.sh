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
bin="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# E2E_SHOTS=folder keeps a screenshot of the screen where a step failed.
export HOME="$home" XDG_CONFIG_HOME="$home/.config" BIN="$bin" SHOTS="${E2E_SHOTS:-}"
unset QT_QPA_PLATFORM XDG_DOCUMENTS_DIR

exec xvfb-run -a -e /dev/stderr -s "-screen 0 1280x1024x24" bash -c '
  app=""
  fail() {
    echo "FAIL: $*" >&2
    [ -s "$HOME/program.err" ] && tail -n 30 "$HOME/program.err" >&2
    [ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/failed.png" 2>/dev/null
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$wm" 2>/dev/null
    exit 1
  }
  # xdotool search with the arguments given: prints the ids found and
  # succeeds when there are any, fails with 1 when there are none, and with 2
  # when a window vanished while xdotool walked the window tree (an X error
  # ends xdotool then, and its silence says nothing about the windows).
  search() {
    local out
    out=$(xdotool search "$@" 2>"$HOME/xdotool.err")
    grep -q "X Error" "$HOME/xdotool.err" && return 2
    [ -n "$out" ] || return 1
    echo "$out"
  }
  # The id of the visible window whose title is exactly $1, waiting up to $2
  # seconds; nothing and a failed status when none appears.
  window() {
    local n=$(( ${2:-30} * 10 )) ids
    for ((k = 0; k < n; k++)); do
      ids=$(search --onlyvisible --name "^$1\$") && { echo "$ids" | head -n1; return 0; }
      sleep 0.1
    done
    return 1
  }
  # No visible window is titled exactly $1 (asked again after an X error).
  no_window() {
    local rc
    while :; do search --onlyvisible --name "^$1\$" >/dev/null; rc=$?; [ $rc = 2 ] || break; done
    [ $rc = 1 ]
  }
  # Runs the command "$2 ..." a tenth of a second apart until it succeeds,
  # for up to $1 seconds.
  until_true() {
    local n=$(($1 * 10)); shift
    for ((k = 0; k < n; k++)); do "$@" && return 0; sleep 0.1; done
    return 1
  }
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  # Window $1 holds the keyboard, and the window manager (which acts on
  # Alt+F4 for the window it thinks active) agrees; when not, it is asked to
  # take it again.
  focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    xdotool windowactivate "$1" >/dev/null 2>&1
    return 1
  }
  ended() { ! kill -0 "$1" 2>/dev/null; }
  # Asks the window manager to close window $1, as its close box does
  # (_NET_CLOSE_WINDOW): the program gets the same close request as from
  # Alt+F4, but no keystroke can be dropped on the way.
  close_box() { wmctrl -i -c "$1"; }
  # Sends keys $2... to window $1 once it holds the keyboard.
  keys() {
    local w="$1"; shift
    timeout 10 xdotool windowactivate --sync "$w" >/dev/null 2>&1
    until_true 30 focused "$w" || fail "window $w did not take the keyboard"
    xdotool key --clearmodifiers "$@"
  }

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
  kill "$wm" 2>/dev/null
  [ "$rc" = 0 ] || { echo "FAIL: exit code $rc" >&2; exit 1; }
  echo "ok"
'
