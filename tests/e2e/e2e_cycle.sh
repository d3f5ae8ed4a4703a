#!/usr/bin/env bash
# One seat change after another, through the real program under Xvfb with a
# fresh HOME, driven by its keyboard shortcuts:
#   1. number order: new roster, 山田 and 佐藤 (female) typed, roster saved,
#      run, 佐藤 dragged from seat 2 to seat 3, result saved as kekka1 ->
#      the roster, kekka1.RLT and the list file hold the expected bytes;
#   2. restart: the Log menu reopens kekka1.RLT, whose overwrite logs it again;
#   3. random order: a new roster, the conditions editor, run, result saved
#      as kekka2 -> both members on seats 1 and 2 in some order.
# Each time the program ends, it must end with exit status 0 (a crash at exit,
# or a leak report in the sanitizer build, fails the test).
# E2E_SHOTS=folder keeps a screenshot of the screen where a step failed.
set -u
export BIN="$1" MAPKEYS="$(dirname "$0")/map_keys.py"
export X11_HELPERS="$(cd "$(dirname "$0")" && pwd)/x11_helpers.sh"
. "$X11_HELPERS"
fresh_home
require dbus-run-session:dbus-daemon xvfb-run:xvfb xauth:xauth xdotool:xdotool openbox:openbox wmctrl:wmctrl \
  xprop:x11-utils python3:python3
# The names are typed in kanji, with keys of their own (map_keys.py). HEX1
# and HEX2 are their lines in the result file (CP932, CR LF), ROSTER the
# roster file of the two.
export NAME1="山田" NAME2="佐藤" HEX1="8e5293632c310d0a" HEX2="8db293a12c320d0a"
export ROSTER="8e5293632c2031200d0a8db293a12c2032200d0a"

# No splash, no countdown, number order first.
mkdir -p "$XDG_CONFIG_HOME/POTORAN"
printf '[Config]\nOptLogo=0\nOptArr=1\nOptArr2=0\n\n[CountDown]\nOptWait=0\n' >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"

# Inside a D-Bus session, as on a desktop (see x11_helpers.sh). -noreset: the
# server keeps the names' keys (map_keys.py) when its last client leaves,
# instead of going back to its default map.
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  docs="$HOME/Documents/POTORAN"
  ini="$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"
  app=""
  . "$X11_HELPERS"
  start() {
    python3 "$MAPKEYS" --check "$NAME1$NAME2" || fail "the names lost their keys"
    launch
  }
  # A new roster of 山田 (male) and 佐藤 (female), saved as $1.
  new_roster() {
    keys "$main" ctrl+n
    local ed; ed=$(window "新規作成・修正") || fail "no roster editor"
    typein "$ed" "$NAME1"
    # Alt with a letter no menu of the editor has types nothing into the name.
    keys "$ed" alt+q
    keys "$ed" Return
    typein "$ed" "$NAME2"
    # Tab runs through the 56 names, then the ticks: 54 more names, tick 1, tick 2.
    keys "$ed" --repeat 56 Tab
    keys "$ed" space
    keys "$ed" ctrl+n
    choose_file "名前を付けて名簿の保存" "$1"
    local done; done=$(window "作成確認 ") || fail "no roster saved message"
    keys "$done" Return
    # The editor is modal: until it has gone, keys for the main window are lost.
    until_true 30 no_window "新規作成・修正" || fail "roster editor still open after saving"
    same "$docs/$1" "$ROSTER" ||
      { od -c "$docs/$1" 2>&1 | head -3 >&2; fail "roster $1 does not hold 山田 (male) and 佐藤 (female)"; }
  }
  # The window manager is ready once it has announced itself on the root window.
  openbox >/dev/null 2>&1 &
  wm=$!
  until_true 30 wm_ready || fail "openbox did not start"
  python3 "$MAPKEYS" "$NAME1$NAME2" || fail "keys for the names not mapped"

  # 1. Number order.
  start
  new_roster "class1.MEM"
  keys "$main" ctrl+g
  res=$(window "ぽとらん結果") || fail "no result window after the number-order run"
  # Drag $NAME2 from seat 2 onto the empty seat 3 with the mouse. The plan
  # starts below the menu bar; the window is 8385 twips (559 px) tall below it.
  # Seat 2 is at Left 8985, Top 6660, seat 3 at 7395 (1285 x 675 twips).
  activate "$res"
  h=$(xdotool getwindowgeometry "$res" | awk "/Geometry/ { split(\$2, g, \"x\"); print g[2] }")
  top=$((h - 559 + 466))
  xdotool mousemove --window "$res" 642 "$top" mousedown 1 sleep 0.2 mousemove --window "$res" 600 "$top" \
    sleep 0.2 mousemove --window "$res" 536 "$top" sleep 0.2 mouseup 1
  # Alt+F and Alt+O open the File and Option menus (Escape closes them), and
  # Alt with any other letter does nothing: no seat takes the letters.
  keys "$res" alt+f Escape alt+o Escape alt+q
  save_result_as "$res" "kekka1"
  same "$docs/kekka1.RLT" "${HEX1}2c300d0a$HEX2$(empties 53)" ||
    { od -c "$docs/kekka1.RLT" | head -3 >&2; fail "kekka1.RLT does not hold the number-order result"; }
  same "$docs/ぽとらん.ini" "6b656b6b61312e524c540d0a" || fail "list file after the first save"
  grep -q "^R_Left=" "$ini" || fail "R_Left not stored"
  quit

  # 2. Restart: the Log menu lists kekka1.RLT and reopens it; overwriting logs it again.
  sed -i "s/^OptArr=1/OptArr=0/" "$ini"
  start
  menu_keys "$main" l Down Return
  res=$(window "ぽとらん結果") || fail "the Log menu entry did not reopen the result"
  keys "$res" ctrl+s
  ok=$(window "保存確認") || fail "no message after overwriting"
  keys "$ok" Return
  until_true 30 no_window "ぽとらん結果" || fail "result window still open after overwriting"
  same "$docs/kekka1.RLT" "${HEX1}2c300d0a$HEX2$(empties 53)" || fail "overwritten kekka1.RLT changed"
  same "$docs/ぽとらん.ini" "6b656b6b61312e524c540d0a6b656b6b61312e524c540d0a" || fail "list file after the overwrite"

  # 3. Random order: the roster editor hands over to the conditions editor.
  new_roster "class2.MEM"
  window "ぽとらん条件" >/dev/null || fail "no conditions editor after the random-mode save"
  window "    登録者一覧" >/dev/null || fail "no registrant list after the random-mode save"
  keys "$main" ctrl+g
  res=$(window "ぽとらん結果") || fail "no result window after the random run"
  save_result_as "$res" "kekka2"
  a="$HEX1$HEX2$(empties 54)"
  b="$HEX2$HEX1$(empties 54)"
  same "$docs/kekka2.RLT" "$a" || same "$docs/kekka2.RLT" "$b" ||
    { od -c "$docs/kekka2.RLT" | head -3 >&2; fail "kekka2.RLT does not hold both members on seats 1 and 2"; }
  same "$docs/ぽとらん.ini" "6b656b6b61312e524c540d0a6b656b6b61312e524c540d0a6b656b6b61322e524c540d0a" ||
    fail "list file after the random run"
  quit
  kill "$wm" 2>/dev/null
  echo ok
'
