#!/usr/bin/env bash
# The seat rules through the real program under Xvfb with a fresh HOME,
# driven with the keyboard:
#   1. a roster of 40 members opened from its file, its editor closed, which
#      opens the conditions editor; from there the rules window (Ctrl+U):
#      木村 (male) and 平野 (female) chosen in the two member boxes, "周りの
#      席にもしない", 追加; 森 (female) ticked for the front row, 1 row; OK
#      -> the rules file 1NEN.MEM.RUL holds exactly those rules;
#   2. a run at random, the result saved -> 森 sits in row 1 (seats 1 to 8),
#      木村 and 平野 are not neighbours (not the two seats of one desk, not
#      across an aisle, not one directly in front of the other), every member
#      sits once on seats 1 to 40, and the rules file keeps the rules and now
#      remembers this run's desk partners;
#   3. the same again, reopening the roster before each run and once after a
#      restart, six runs in all. By chance alone a draw meets both rules about
#      once in five (森 in row 1: 8 seats of 40), so six runs that all meet
#      them do not come from luck.
# The countdown is off. The result window's status panel ("ルール：すべて満たし
# ています") is not read here: its text reaches no X tool, only a screen
# reader's bus, for which the test machines have no client; the result
# window's own tests check it.
# Each time the program ends, it must end with exit status 0.
# E2E_SHOTS=folder keeps a screenshot of the screen where a step failed.
set -u
export BIN="$1"
export X11_HELPERS="$(cd "$(dirname "$0")" && pwd)/x11_helpers.sh"
. "$X11_HELPERS"
fresh_home
require dbus-run-session:dbus-daemon xvfb-run:xvfb xauth:xauth xdotool:xdotool openbox:openbox wmctrl:wmctrl \
  xprop:x11-utils iconv:libc-bin

# The class, in roster order, with their sex codes (1 male, 2 female).
export MEMBERS="青木:1 伊藤:2 上田:1 江藤:2 大野:1 加藤:2 木村:1 工藤:2 小林:1 佐藤:2
清水:1 鈴木:2 関口:1 園田:2 高橋:1 千葉:2 土屋:1 寺田:2 中村:1 西田:2
野口:1 橋本:2 平野:2 福田:1 本田:1 前田:2 三浦:1 村上:2 森:2 山田:1
横山:2 吉田:1 和田:2 石井:1 今井:2 岡本:1 川口:2 菊池:1 坂本:2 田中:1"
docs="$HOME/Documents/POTORAN"
mkdir -p "$docs" "$XDG_CONFIG_HOME/POTORAN"
# The roster file: CP932, one "name, code " a line, CR LF.
for m in $MEMBERS; do printf '%s, %s \r\n' "${m%%:*}" "${m#*:}"; done | iconv -f UTF-8 -t CP932 >"$docs/1NEN.MEM" ||
  { echo "FAIL: the roster could not be written in CP932" >&2; exit 1; }
# No splash, no countdown, random order, no boy/girl pattern.
printf '[Config]\nOptLogo=0\nOptArr=0\nOptClm1=0\n\n[CountDown]\nOptWait=0\n' >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"

# Inside a D-Bus session, as on a desktop (see x11_helpers.sh).
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  docs="$HOME/Documents/POTORAN"
  rul="$docs/1NEN.MEM.RUL"
  app=""
  . "$X11_HELPERS"
  # The rules as the rules window below sets them, as text (CR LF added
  # when compared).
  RULES="POTORAN-RULES,1
FRONT-ROWS,1
NEW-PARTNERS,0
APART,NEAR,\"木村\",1,\"平野\",2
FRONT,\"森\",2"
  # Text $1 in CP932, each of its lines ended by CR LF, is exactly the
  # content of file $2.
  file_holds() { printf "%s\n" "$1" | sed "s/\$/\r/" | iconv -f UTF-8 -t CP932 | cmp -s - "$2"; }
  # Key $2 written $1 times, for keys.
  repeat_key() { local k; for ((k = 0; k < $1; k++)); do printf "%s " "$2"; done; }
  # Opens the roster 1NEN.MEM and closes its editor, which opens the
  # conditions editor; its window id goes to $cond.
  open_roster() {
    keys "$main" ctrl+o
    choose_file "名簿を開く" 1NEN.MEM
    local ed; ed=$(window "新規作成・修正") || fail "no roster editor after opening 1NEN.MEM"
    menu_keys "$ed" f x
    cond=$(window "ぽとらん条件") || fail "no conditions editor after the roster editor closed"
    window "    登録者一覧" >/dev/null || fail "no registrant list after the roster editor closed"
  }
  # The seat of member $1 with sex code $2 in the result $seated (seat s is
  # line s, "name,code"); nothing unless the member sits there exactly once.
  seat_of() {
    local s; s=$(printf "%s\n" "$seated" | grep -nxF "$1,$2" | cut -d: -f1)
    [[ "$s" =~ ^[0-9]+$ ]] && echo "$s"
  }
  # Run $1: a run at random, its result saved as kekka$1 and checked.
  run_and_check() {
    keys "$main" ctrl+g
    local res; res=$(window "ぽとらん結果") || fail "no result window after run $1"
    save_result_as "$res" "kekka$1"
    local rlt="$docs/kekka$1.RLT"
    seated=$(iconv -f CP932 -t UTF-8 "$rlt" | tr -d "\r")
    [ "$(printf "%s\n" "$seated" | wc -l)" = 56 ] && file_holds "$seated" "$rlt" ||
      fail "kekka$1.RLT is not 56 lines of CP932 text ended by CR LF"
    # Every member once, on seats 1 to 40; seats 41 to 56 vacant.
    local m s seat
    for m in $MEMBERS; do
      seat=$(seat_of "${m%%:*}" "${m#*:}")
      [ -n "$seat" ] && [ "$seat" -le 40 ] || fail "run $1: ${m%%:*} is not seated once on seats 1 to 40"
    done
    [ "$(printf "%s\n" "$seated" | sed -n "41,56p" | grep -cx ",0")" = 16 ] || fail "run $1: seats 41 to 56 not vacant"
    # 森 in row 1, the front row next to the desk "教   卓".
    seat=$(seat_of 森 2)
    [ "$seat" -le 8 ] || fail "run $1: 森 sits on seat $seat, not in row 1"
    # 木村 and 平野: not side by side in one row (one desk, or the two sides
    # of an aisle) and not one directly in front of the other.
    local a b
    a=$(seat_of 木村 1)
    b=$(seat_of 平野 2)
    if [ $(((a - 1) / 8)) = $(((b - 1) / 8)) ] && [ $((a - b)) -ge -1 ] && [ $((a - b)) -le 1 ] ||
      [ $((a - b)) = 8 ] || [ $((a - b)) = -8 ]; then
      fail "run $1: 木村 on seat $a and 平野 on seat $b are neighbours"
    fi
    # The run keeps the rules in the file and adds its desk partners (both
    # seats of a desk taken, desk by desk) for the next run.
    local -a line last=()
    mapfile -t line <<<"$seated"
    for ((s = 0; s < 56; s += 2)); do
      [ -n "${line[s]%%,*}" ] && [ -n "${line[s + 1]%%,*}" ] &&
        last+=("LAST,\"${line[s]%%,*}\",${line[s]#*,},\"${line[s + 1]%%,*}\",${line[s + 1]#*,}")
    done
    file_holds "$(printf "%s\n" "$RULES" "${last[@]}")" "$rul" ||
      { iconv -f CP932 -t UTF-8 "$rul" >&2; fail "run $1: the rules file after the run"; }
    echo "run $1: 森 on seat $seat, 木村 on $a, 平野 on $b"
  }

  openbox >/dev/null 2>&1 &
  wm=$!
  until_true 30 wm_ready || fail "openbox did not start"

  # 1. The rules, set in the rules window of the conditions editor.
  launch
  open_roster
  keys "$cond" ctrl+u
  rw=$(window "席替えルール") || fail "no rules window after Ctrl+U in the conditions editor"
  # The window opens in its first member box: 木村 is member 7 there. The
  # second box starts at member 2; 平野 is member 23. Then the second way of
  # keeping apart, and 追加, which adds the pair and chooses it in the pair
  # list. From there past the list, its 削除, the rows (left at 1) and the
  # name search to the front-row list, where 森, member 29, is ticked.
  keys "$rw" $(repeat_key 6 Down) Tab $(repeat_key 21 Down) Tab Right Tab space
  keys "$rw" $(repeat_key 5 Tab) $(repeat_key 28 Down) space
  [ -e "$rul" ] && fail "a rules file before OK"
  keys "$rw" Return
  # Its message has the same title as the window.
  message() { search --onlyvisible --name "^席替えルール\$" | grep -vx "$rw" | head -n1 | grep .; }
  ok=$(until_true 30 message) || fail "no message after OK in the rules window"
  keys "$ok" Return
  until_true 30 no_window "席替えルール" || fail "the rules window stayed open after OK"
  file_holds "$RULES" "$rul" || { od -c "$rul" 2>&1 | head -20 >&2; fail "the rules file does not hold the rules set"; }

  # 2. and 3. Six runs, the fourth after a restart.
  run_and_check 1
  for n in 2 3; do open_roster; run_and_check $n; done
  quit
  launch
  for n in 4 5 6; do open_roster; run_and_check $n; done
  quit
  kill "$wm" 2>/dev/null
  echo ok
'
