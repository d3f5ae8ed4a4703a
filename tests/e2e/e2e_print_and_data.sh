#!/usr/bin/env bash
# The rest of the program's paths, through the real program under Xvfb with a
# fresh HOME, driven with the keyboard and the mouse:
#   1. a roster of 山田, 佐藤 (female) and 鈴木 opened from its file; its
#      editor closed, which opens the conditions editor; 佐藤 dragged with
#      the mouse from the registrant list onto seat 20 and the conditions
#      committed; a run at random -> 佐藤 on seat 20, the other two on 1 and 2;
#   2. the preview opened and closed (its position stored), the result
#      printed through the real print dialog to its PDF file -> one landscape
#      A4 page that shows every name, 佐藤 under seat number 20;
#   3. the result saved as kekka1, reopened from the Log menu and saved again
#      as kekka2; the roster copied to copy.MEM and kekka1.RLT deleted through
#      the data-management menu -> the copy's bytes, a result log of kekka2 only;
#   4. the about box opened and closed -> the settings file unchanged;
#   5. "座席の配置（均等割付）" ticked in the settings dialog, OK, quit, restart ->
#      OptLay=1 kept, and the dialog opens with it ticked (one more click and
#      OK store OptLay=0).
# Each time the program ends, it must end with exit status 0.
# E2E_SHOTS=folder keeps a screenshot of the screen where a step failed.
set -u
export BIN="$1" COLOUR_RUNS="$(dirname "$0")/colour_runs.py"
export X11_HELPERS="$(cd "$(dirname "$0")" && pwd)/x11_helpers.sh"
. "$X11_HELPERS"
fresh_home
require dbus-run-session:dbus-daemon xvfb-run:xvfb xauth:xauth xdotool:xdotool openbox:openbox wmctrl:wmctrl \
  xprop:x11-utils python3:python3 pdfinfo:poppler-utils pdftotext:poppler-utils
# No printer, whatever the machine has: the print dialog then offers the PDF
# file, and nothing reaches a real printer.
export CUPS_SERVER="$home/no-cups.sock"

# The roster (CP932, CR LF) and the result lines of its members.
export ROSTER="8e5293632c2031200d0a8db293a12c2032200d0a97e996d82c2031200d0a"
export YAMADA="8e5293632c310d0a" SATO="8db293a12c320d0a" SUZUKI="97e996d82c310d0a"
docs="$HOME/Documents/POTORAN"
mkdir -p "$docs" "$XDG_CONFIG_HOME/POTORAN"
printf "$(sed "s/../\\\\x&/g" <<<"$ROSTER")" >"$docs/class.MEM"
# No splash, no countdown, random order, no boy/girl pattern, the plan with the
# desk at the bottom; the settings dialog opens on its first tab.
printf '[Config]\nOptLogo=0\nOptArr=0\nOptClm1=0\nOptView=0\nOptLATab=0\n\n[CountDown]\nOptWait=0\n' \
  >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"

# Inside a D-Bus session, as on a desktop (see x11_helpers.sh).
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  docs="$HOME/Documents/POTORAN"
  ini="$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"
  app=""
  . "$X11_HELPERS"
  # Row "first last" of run $4 (counted from 1, top down) of colour $3 in
  # column $2 of window $1; fails unless there are exactly $5 runs.
  run_of() {
    local runs; runs=$(python3 "$COLOUR_RUNS" "$1" "$2" "$3") || return 1
    [ "$(printf "%s\n" "$runs" | grep -c .)" = "$5" ] || return 1
    printf "%s\n" "$runs" | sed -n "$4p"
  }
  # Key $1 of section [$2] of the settings file holds exactly $3.
  setting_is() { sed -n "/^\[$2\]/,/^\[/p" "$ini" | grep -qx "$1=$3"; }
  # Clicks "座席の配置（均等割付）(&H)" in the settings dialog and presses OK.
  # The tick box stands at 2445, 1890 twips in the tabs, which start at 120,
  # 120 in the dialog: the click lands on its caption, 40 pixels in. (Its key
  # Alt+H would tick it only a tenth of a second later, after OK.)
  toggle_even_layout() {
    keys "$main" ctrl+k
    local dlg; dlg=$(window "各種設定") || fail "no settings dialog"
    activate "$dlg"
    xdotool mousemove --window "$dlg" $(((120 + 2445) / 15 + 40)) $(((120 + 1890) / 15 + 10)) click 1
    keys "$dlg" Return
    until_true 30 no_window "各種設定" || fail "OK did not close the settings dialog"
  }

  openbox >/dev/null 2>&1 &
  wm=$!
  until_true 30 wm_ready || fail "openbox did not start"

  # 1. The roster from its file; closing its editor hands over to the conditions.
  launch
  keys "$main" ctrl+o
  choose_file "名簿を開く" class.MEM
  ed=$(window "新規作成・修正") || fail "no roster editor after opening class.MEM"
  menu_keys "$ed" f x
  cond=$(window "ぽとらん条件") || fail "no conditions editor after the roster editor closed"
  list=$(window "    登録者一覧") || fail "no registrant list after the roster editor closed"

  # Drag 佐藤 from the list onto seat 20. Where they are on the screen is
  # found by their colours, whatever the height of the menu bar: the list
  # cell of 佐藤, the one female member, in female colours (&H0080C0FF&), in
  # the column of pixels 90 (the cells span 22 to 105, names at their left);
  # the free seat boxes of the editor (&H00C0C0C0&) in the column 464, which
  # crosses seats 4, 12, ... 52 between the name and the empty-seat tick:
  # with the desk at the bottom, seat 20 (row 3) is the fifth box from the top.
  cell=$(until_true 30 run_of "$list" 90 ffc080 1 1) || fail "the registrant list does not show one female member"
  seat=$(until_true 30 run_of "$cond" 464 c0c0c0 5 7) || fail "the conditions editor does not show seven rows of free seats"
  read -r c0 c1 <<<"$cell"
  read -r s0 s1 <<<"$seat"
  from=$(((c0 + c1) / 2))
  to=$(((s0 + s1) / 2))
  activate "$cond"
  xdotool mousemove --window "$list" 90 "$from" mousedown 1 sleep 0.2 mousemove --window "$list" 100 "$from" \
    sleep 0.2 mousemove --window "$cond" 300 "$to" sleep 0.2 mousemove --window "$cond" 464 "$to" sleep 0.2 mouseup 1
  # The dropped member colours the box of seat 20 in her colours.
  dropped() { run_of "$cond" 464 ffc080 1 1 >/dev/null; }
  until_true 30 dropped || fail "the drop did not put 佐藤 on seat 20"
  keys "$cond" ctrl+s
  ok=$(window "設定確認") || fail "no message after committing the conditions"
  keys "$ok" Return
  until_true 30 no_window "ぽとらん条件" || fail "the conditions editor stayed open after the commit"
  no_window "    登録者一覧" || fail "the registrant list stayed open after the commit"
  keys "$main" ctrl+g
  res=$(window "ぽとらん結果") || fail "no result window after the run"

  # 2. Preview and print.
  grep -q "^P_Top=" "$ini" && fail "a preview position stored before any preview"
  keys "$res" ctrl+v
  pre=$(window "印刷プレビュー") || fail "no preview"
  close_box "$pre"
  until_true 30 no_window "印刷プレビュー" || fail "the preview did not close"
  stored() { grep -q "^P_Top=" "$ini" && grep -q "^P_Left=" "$ini"; }
  until_true 30 stored || fail "the preview did not store its position"
  keys "$res" ctrl+p
  pd=$(window "印刷") || fail "no print dialog"
  # Without a printer the dialog offers the PDF file named after the
  # result; its print button is the default one.
  keys "$pd" Return
  until_true 30 no_window "印刷" || fail "the print dialog stayed open"
  printed() { pdfinfo "$docs/ぽとらん結果.pdf" >/dev/null 2>&1; }
  until_true 30 printed || fail "no PDF file after printing"

  # 3. Saving, the log, copy and delete.
  save_result_as "$res" kekka1
  a="$YAMADA$SUZUKI$(empties 17)$SATO$(empties 36)"
  b="$SUZUKI$YAMADA$(empties 17)$SATO$(empties 36)"
  same "$docs/kekka1.RLT" "$a" || same "$docs/kekka1.RLT" "$b" ||
    { od -c "$docs/kekka1.RLT" | head -3 >&2; fail "kekka1.RLT does not hold 佐藤 on seat 20 and the others on 1 and 2"; }
  # 先程の結果(R): the Log menu holds no entry yet, and 席替えの記録 follows it.
  menu_keys "$main" l r
  res=$(window "ぽとらん結果") || fail "the Log menu entry did not reopen kekka1"
  save_result_as "$res" kekka2
  same "$docs/kekka2.RLT" "$(od -An -v -tx1 "$docs/kekka1.RLT" | tr -d " \n")" || fail "kekka2.RLT differs from kekka1.RLT"
  log2="6b656b6b61312e524c540d0a6b656b6b61322e524c540d0a"
  same "$docs/ぽとらん.ini" "$log2" || fail "the result log after saving kekka1 and kekka2"

  menu_keys "$main" m c
  choose_file "コピーするﾌｧｲﾙを選択" class.MEM
  dlg=$(window "ファイルのコピー") || fail "no copy dialog"
  typein "$dlg" copy.MEM
  keys "$dlg" Return
  ok=$(window "複写確認") || fail "no message after copying"
  keys "$ok" Return
  until_true 30 no_window "ファイルのコピー" || fail "the copy dialog stayed open"
  same "$docs/copy.MEM" "$ROSTER" || fail "copy.MEM does not hold the bytes of the roster"
  same "$docs/ぽとらん.ini" "$log2" || fail "copying changed the result log"

  menu_keys "$main" m d
  choose_file "削除するﾌｧｲﾙを選択" kekka1.RLT
  q=$(window "削除確認") || fail "no delete question"
  keys "$q" Return
  ok=$(window "削除情報") || fail "no message after deleting"
  keys "$ok" Return
  until_true 30 no_window "削除情報" || fail "the delete message stayed open"
  [ -e "$docs/kekka1.RLT" ] && fail "kekka1.RLT not deleted"
  [ -f "$docs/kekka2.RLT" ] || fail "kekka2.RLT deleted too"
  same "$docs/ぽとらん.ini" "6b656b6b61322e524c540d0a" || fail "the result log not pruned to kekka2.RLT"

  # 4. The about box changes no setting.
  cp "$ini" "$HOME/before-about.ini"
  menu_keys "$main" h a
  box=$(window "ﾊﾞｰｼﾞｮﾝ情報") || fail "no about box"
  keys "$box" Return
  until_true 30 no_window "ﾊﾞｰｼﾞｮﾝ情報" || fail "OK did not close the about box"
  cmp -s "$ini" "$HOME/before-about.ini" || fail "the about box changed the settings file"

  # 5. A setting kept over a restart.
  setting_is OptLay Config 0 || fail "OptLay not 0 at first"
  toggle_even_layout
  setting_is OptLay Config 1 || fail "OK did not store OptLay=1"
  quit
  launch
  setting_is OptLay Config 1 || fail "OptLay=1 lost at the restart"
  toggle_even_layout
  setting_is OptLay Config 0 || fail "the settings dialog did not show OptLay ticked after the restart"
  quit
  kill "$wm" 2>/dev/null
' || exit 1

# The printed page, read back from the PDF file.
pdf="$docs/ぽとらん結果.pdf"
pages=$(pdfinfo "$pdf" | sed -n "s/^Pages: *//p")
[ "$pages" = 1 ] || { echo "FAIL: the PDF has ${pages:-no} pages instead of 1" >&2; exit 1; }
size=$(pdfinfo "$pdf" | sed -n "s/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p")
read -r w h <<<"$size"
[ "$(printf "%.0f %.0f" "${w:-0}" "${h:-0}")" = "842 595" ] ||
  { echo "FAIL: the PDF page is ${size:-of no size} pt, not landscape A4 (842 x 595)" >&2; exit 1; }
# Each name once, and each under the number of its seat: the seat number is
# printed just above its box, the name at the box's top left.
words=$(pdftotext -bbox "$pdf" -)
seat_of() {
  printf "%s\n" "$words" | awk -v name="$1" '
    /<word / {
      match($0, /xMin="[0-9.]*"/); x = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /yMin="[0-9.]*"/); y = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, />[^<]*</); w = substr($0, RSTART + 1, RLENGTH - 2)
      if (w == name) { nx[++n] = x; ny[n] = y }
      else if (w ~ /^[0-9]+$/ && w + 0 >= 1 && w + 0 <= 56) { k++; sx[k] = x; sy[k] = y; sn[k] = w }
    }
    END {
      if (n != 1) { print "printed " n + 0 " times"; exit }
      for (i = 1; i <= k; i++)
        if (sx[i] - nx[1] > 0 && sx[i] - nx[1] < 50 && ny[1] - sy[i] > 0 && ny[1] - sy[i] < 30) found = found " " sn[i]
      print (found == "" ? "under no seat number" : "seat" found)
    }'
}
for want in "佐藤:seat 20" "山田:seat [12]" "鈴木:seat [12]"; do
  got=$(seat_of "${want%%:*}")
  [[ "$got" =~ ^${want#*:}$ ]] || { echo "FAIL: on the printed page ${want%%:*} is $got, not ${want#*:}" >&2; exit 1; }
done
echo ok
