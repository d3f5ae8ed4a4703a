#!/usr/bin/env bash
# The draw number the class picks, through the real program under Xvfb with
# openbox: the class of the golden table in tests/engine/test_drawnumber.cpp
# (sixteen members, no conditions, no boy/girl pattern, its rules "pair and
# front" in the rules file), "番号を決めて実行(B)..." (Ctrl+B) with 2027
# typed in, the countdown, and the presentation view revealing desk by desk:
# Enter shows every name, and each desk shows the sex the table's seating
# puts there (the name on the male or the female background, found by its
# colour down the desk's column). Esc returns to the result window, whose
# result, saved, is exactly the table's seating for 2027. The number in the
# result window's panel reaches no X tool; test_resultwindow reads it.
set -u
export BIN="$1" COLOUR_RUNS="$(dirname "$0")/colour_runs.py"
export X11_HELPERS="$(cd "$(dirname "$0")" && pwd)/x11_helpers.sh"
. "$X11_HELPERS"
fresh_home
require dbus-run-session:dbus-daemon xvfb-run:xvfb xauth:xauth xdotool:xdotool openbox:openbox wmctrl:wmctrl \
  xprop:x11-utils python3:python3 iconv:libc-bin

# The class in roster order, with their sex codes.
export MEMBERS="青木:1 伊藤:2 上田:1 江藤:2 大野:1 加藤:2 木村:1 工藤:2 小林:1 佐藤:2 清水:1 鈴木:2 高橋:1 千葉:2 土屋:1 寺田:2"
# The golden table's seating for 2027, seats 1 to 16.
export SEATED="伊藤 加藤 佐藤 江藤 木村 上田 工藤 青木 高橋 清水 土屋 小林 大野 鈴木 寺田 千葉"
docs="$HOME/Documents/POTORAN"
mkdir -p "$docs" "$XDG_CONFIG_HOME/POTORAN"
for m in $MEMBERS; do printf '%s, %s \r\n' "${m%%:*}" "${m#*:}"; done | iconv -f UTF-8 -t CP932 >"$docs/KLASSE.MEM" ||
  { echo "FAIL: the roster could not be written in CP932" >&2; exit 1; }
printf 'POTORAN-RULES,1\r\nFRONT-ROWS,1\r\nNEW-PARTNERS,0\r\nAPART,NEAR,"青木",1,"上田",1\r\nAPART,DESK,"伊藤",2,"江藤",2\r\nFRONT,"江藤",2\r\n' |
  iconv -f UTF-8 -t CP932 >"$docs/KLASSE.MEM.RUL"
printf '[Config]\nOptLogo=0\nOptArr=0\nOptClm1=0\n\n[CountDown]\nOptWait=1\nWaitTime=1\nOptHappyo=1\nOptHappyoJun=1\nHappyoTime=20\n' \
  >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"

dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  docs="$HOME/Documents/POTORAN"
  app=""
  . "$X11_HELPERS"
  runs_of() { python3 "$COLOUR_RUNS" "$1" "$2" "$3" | grep -c .; }
  male=c0ffff female=ffc080
  sex_of() { local m; for m in $MEMBERS; do [ "${m%%:*}" = "$1" ] && echo "${m#*:}"; done; }
  declare -a seat=($SEATED)
  # A column 3 pixels inside the desks of position p (1 to 8) from the pupils
  # side on 1280 x 1024, clear of the name itself (which keeps 6 pixels from
  # the edges), crossing seats p and p + 8, the two rows the class fills.
  columns=(29 168 347 486 665 804 983 1122)
  column_holds() {
    local p=$1 x=${columns[$1 - 1]} want_m=0 want_f=0 s
    for s in $p $((p + 8)); do
      if [ "$(sex_of "${seat[s - 1]}")" = 1 ]; then want_m=$((want_m + 1)); else want_f=$((want_f + 1)); fi
    done
    [ "$(runs_of "$view" $x $male)" = $want_m ] && [ "$(runs_of "$view" $x $female)" = $want_f ]
  }
  all_columns_hold() { local p; for ((p = 1; p <= 8; p++)); do column_holds $p || return 1; done; }

  openbox >/dev/null 2>&1 &
  wm=$!
  until_true 30 wm_ready || fail "openbox did not start"
  launch
  keys "$main" ctrl+o
  choose_file "名簿を開く" KLASSE.MEM
  ed=$(window "新規作成・修正") || fail "no roster editor after opening KLASSE.MEM"
  menu_keys "$ed" f x
  window "ぽとらん条件" >/dev/null || fail "no conditions editor after the roster editor closed"

  keys "$main" ctrl+b
  ask=$(window "番号を決めて実行") || fail "Ctrl+B asked for no number"
  typein "$ask" 2027
  keys "$ask" Return
  until_true 30 no_window "番号を決めて実行" || fail "the number dialog stayed open after OK"
  view=$(window "発表画面" 60) || fail "no presentation view after the countdown"
  [ "$(runs_of "$view" 29 $female)" = 0 ] && [ "$(runs_of "$view" 29 $male)" = 0 ] || fail "a name before the reveal began"
  keys "$view" Return
  until_true 10 all_columns_hold || {
    for ((p = 1; p <= 8; p++)); do column_holds $p || echo "desks of position $p differ from the table" >&2; done
    fail "the presentation view does not show the table seating for 2027"
  }
  keys "$view" Escape
  until_true 30 no_window "発表画面" || fail "Esc did not close the presentation view"
  res=$(window "ぽとらん結果") || fail "no result window after the presentation view"
  save_result_as "$res" kekka
  { for name in $SEATED; do printf "%s,%s\r\n" "$name" "$(sex_of "$name")"; done
    for ((s = 17; s <= 56; s++)); do printf ",0\r\n"; done; } | iconv -f UTF-8 -t CP932 | cmp -s - "$docs/kekka.RLT" ||
    { iconv -f CP932 -t UTF-8 "$docs/kekka.RLT" | head -20 >&2; fail "the saved result is not the table seating for 2027"; }
  quit
  kill "$wm" 2>/dev/null
  echo ok
'
