#!/usr/bin/env bash
# The record of seatings through the real program under Xvfb with a fresh
# HOME, driven with the keyboard:
#   1. a roster of 10 members opened from its file (random order, no
#      countdown), three runs, each result saved (kekka1 to kekka3) -> the
#      record file 1NEN.MEM.REC beside the roster holds three seatings;
#   2. the record window from the Log menu (席替えの記録(Y)), its table saved as
#      CSV -> every member's counts (seatings, front rows 1-2, back rows 6-7,
#      beside the window at position 1 and the corridor at position 8, the
#      number of different desk partners, the most frequent one and how
#      often) are those the three saved results give, counted here anew.
# Each time the program ends, it must end with exit status 0.
# E2E_SHOTS=folder keeps a screenshot of the screen where a step failed.
set -u
export BIN="$1"
export X11_HELPERS="$(cd "$(dirname "$0")" && pwd)/x11_helpers.sh"
. "$X11_HELPERS"
fresh_home
require dbus-run-session:dbus-daemon xvfb-run:xvfb xauth:xauth xdotool:xdotool openbox:openbox wmctrl:wmctrl \
  xprop:x11-utils iconv:libc-bin python3:python3

export MEMBERS="青木:1 伊藤:2 上田:1 江藤:2 大野:1 加藤:2 木村:1 工藤:2 小林:1 佐藤:2"
docs="$HOME/Documents/POTORAN"
mkdir -p "$docs" "$XDG_CONFIG_HOME/POTORAN"
for m in $MEMBERS; do printf '%s, %s \r\n' "${m%%:*}" "${m#*:}"; done | iconv -f UTF-8 -t CP932 >"$docs/1NEN.MEM" ||
  { echo "FAIL: the roster could not be written in CP932" >&2; exit 1; }
printf '[Config]\nOptLogo=0\nOptArr=0\nOptClm1=0\n\n[CountDown]\nOptWait=0\n' >"$XDG_CONFIG_HOME/POTORAN/POTORAN.ini"

dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  docs="$HOME/Documents/POTORAN"
  app=""
  . "$X11_HELPERS"
  open_roster() {
    keys "$main" ctrl+o
    choose_file "名簿を開く" 1NEN.MEM
    local ed; ed=$(window "新規作成・修正") || fail "no roster editor after opening 1NEN.MEM"
    menu_keys "$ed" f x
    window "ぽとらん条件" >/dev/null || fail "no conditions editor after the roster editor closed"
  }
  openbox >/dev/null 2>&1 &
  wm=$!
  until_true 30 wm_ready || fail "openbox did not start"

  launch
  for n in 1 2 3; do
    open_roster
    keys "$main" ctrl+g
    res=$(window "ぽとらん結果") || fail "no result window after run $n"
    save_result_as "$res" "kekka$n"
  done
  [ -f "$docs/1NEN.MEM.REC" ] || fail "no record beside the roster after three saved results"
  [ "$(grep -c "^SEATING," "$docs/1NEN.MEM.REC")" = 3 ] || fail "the record does not hold three seatings"

  menu_keys "$main" l y
  rec=$(window "席替えの記録") || fail "no record window from the Log menu"
  keys "$rec" alt+c
  choose_file "席替えの記録の保存" table
  ok=$(window "保存確認") || fail "no message after saving the table"
  keys "$ok" Return
  until_true 30 no_window "保存確認" || fail "the message stayed open"
  [ -f "$docs/table.CSV" ] || fail "no CSV file table.CSV"
  close_box "$rec"
  until_true 30 no_window "席替えの記録" || fail "the record window did not close"
  quit
  kill "$wm" 2>/dev/null
' || exit 1

# The counts of the three saved results, made here from their files, against
# the table the window saved.
python3 - "$docs" <<'PY' || exit 1
import sys
docs = sys.argv[1]
roster = []
for line in open(f"{docs}/1NEN.MEM", encoding="cp932", newline=""):
    name, code = line.rstrip("\r\n").split(",")
    roster.append((name, int(code)))
names = [n for n, _ in roster]
fig = {n: dict(seatings=0, front=0, back=0, window=0, corridor=0, partners={}) for n in names}
for k in (1, 2, 3):
    seats = [l.rstrip("\r\n").split(",")[0] for l in open(f"{docs}/kekka{k}.RLT", encoding="cp932", newline="")]
    for i, who in enumerate(seats):
        if not who:
            continue
        s = i + 1
        row, pos = (s - 1) // 8 + 1, (s - 1) % 8 + 1
        f = fig[who]
        f["seatings"] += 1
        f["front"] += row <= 2
        f["back"] += row >= 6
        f["window"] += pos == 1
        f["corridor"] += pos == 8
        mate = seats[i + 1] if s % 2 else seats[i - 1]
        if mate:
            f["partners"][mate] = f["partners"].get(mate, 0) + 1
lines = ["氏名,回数,前の席,後ろの席,窓側,廊下側,隣の人数,最も多い隣,その回数"]
for n in names:
    f = fig[n]
    p = f["partners"]
    most = max(p.values()) if p else 0
    top = next((m for m in names if p.get(m) == most), "") if p else ""
    lines.append(",".join(map(str, [n, f["seatings"], f["front"], f["back"], f["window"], f["corridor"],
                                    len(p), top, most])))
expected = ("\ufeff" + "\r\n".join(lines) + "\r\n").encode("utf-8")
got = open(f"{docs}/table.CSV", "rb").read()
if got != expected:
    sys.stderr.write("FAIL: the table saved from the record window is not the count of the saved results\n")
    sys.stderr.write(got.decode("utf-8", "replace") + "\n--- expected ---\n" + expected.decode("utf-8") + "\n")
    sys.exit(1)
print("ok:", lines[1])
PY
