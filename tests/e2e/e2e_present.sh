#!/usr/bin/env bash
# The presentation view through the real program under Xvfb with openbox: a
# roster of three opened from its file, a run in number order with a
# countdown of one picture and the view right after it, revealing one desk at
# a time (2 s a desk): full screen, no name at first, Space shows seat 1,
# Enter the rest, Esc returns to the result window, whose 発表画面 (F5)
# shows every name at once. The desks are found by their colours: a name on
# the male or the female background, the pupils' left first.
set -u
export BIN="$1" COLOUR_RUNS="$(dirname "$0")/colour_runs.py"
export X11_HELPERS="$(cd "$(dirname "$0")" && pwd)/x11_helpers.sh"
. "$X11_HELPERS"
fresh_home
require dbus-run-session:dbus-daemon xvfb-run:xvfb xauth:xauth xdotool:xdotool openbox:openbox wmctrl:wmctrl \
  xprop:x11-utils python3:python3

# 山田 (male), 佐藤 (female), 鈴木 (male), CP932 with CR LF.
roster="8e5293632c2031200d0a8db293a12c2032200d0a97e996d82c2031200d0a"
docs="$HOME/Documents/POTORAN"
mkdir -p "$docs" "$XDG_CONFIG_HOME/POTORAN"
printf "$(sed "s/../\\\\x&/g" <<<"$roster")" >"$docs/class.MEM"
printf '[Config]\nOptLogo=0\nOptArr=1\nOptArr2=0\n\n[CountDown]\nOptWait=1\nWaitTime=1\nOptHappyo=1\nOptHappyoJun=1\nHappyoTime=20\n' \
  >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"

dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  app=""
  . "$X11_HELPERS"
  # The runs of colour $3 down column $2 of window $1: exactly $4 of them.
  runs_are() {
    local runs; runs=$(python3 "$COLOUR_RUNS" "$1" "$2" "$3") || return 1
    [ "$(printf "%s" "$runs" | grep -c .)" = "$4" ]
  }
  # On 1280 x 1024 the first desk of each row spans x 26 to 161, the second
  # 165 to 300, and a name keeps 6 pixels from the edges of its desk: column 29
  # crosses seat 1 (山田) and the seats behind it, column 168 seat 2 (佐藤).
  male=c0ffff female=ffc080

  openbox >/dev/null 2>&1 &
  wm=$!
  until_true 30 wm_ready || fail "openbox did not start"
  launch
  keys "$main" ctrl+o
  choose_file "名簿を開く" class.MEM
  ed=$(window "新規作成・修正") || fail "no roster editor after opening class.MEM"
  menu_keys "$ed" f x
  until_true 30 no_window "新規作成・修正" || fail "the roster editor did not close"

  keys "$main" ctrl+g
  view=$(window "発表画面" 60) || fail "no presentation view after the countdown"
  no_window "ぽとらん結果" || fail "the result window came before the presentation view"
  geometry=$(xdotool getwindowgeometry "$view" | awk "/Geometry/ { print \$2 }")
  [ "$geometry" = 1280x1024 ] || fail "the presentation view is $geometry, not the whole screen"
  runs_are "$view" 29 "$male" 0 || fail "a name before the reveal began"
  keys "$view" space
  until_true 10 runs_are "$view" 29 "$male" 1 || fail "Space did not show seat 1"
  runs_are "$view" 168 "$female" 0 || fail "seat 2 shown before its turn"
  keys "$view" Return
  until_true 10 runs_are "$view" 168 "$female" 1 || fail "Enter did not show the other names"
  keys "$view" Escape
  until_true 30 no_window "発表画面" || fail "Esc did not close the presentation view"
  res=$(window "ぽとらん結果") || fail "no result window after the presentation view"

  keys "$res" F5
  view=$(window "発表画面") || fail "F5 in the result window opened no presentation view"
  until_true 10 runs_are "$view" 29 "$male" 1 || fail "the view from the result window lacks seat 1"
  until_true 10 runs_are "$view" 168 "$female" 1 || fail "the view from the result window lacks seat 2"
  keys "$view" Escape
  until_true 30 no_window "発表画面" || fail "Esc did not close the view opened from the result window"
  window "ぽとらん結果" >/dev/null || fail "the result window did not stay open"
  close_box "$res"
  until_true 30 no_window "ぽとらん結果" || fail "the result window did not close"
  quit
  kill "$wm" 2>/dev/null
  echo ok
'
