# Helpers of the whole-program tests, sourced inside their X session: they
# find windows by title, wait on conditions with deadlines, and hand keys and
# close requests to the program's windows. They read $app (the program's
# pid), $wm (the window manager's pid), $HOME and $SHOTS when called; launch
# reads $BIN and sets $app and $main.

# The tests run the program inside a D-Bus session of its own
# (dbus-run-session), as every desktop session has one. Without a session bus
# libdbus forks a "dbus-launch" from the program's bus thread while its other
# threads go on; in the AddressSanitizer build that child now and then hangs
# before it can exec (GCC 12's sanitizer allocator is not fork-safe: a lock
# another thread held at the fork stays taken in the child), and the program
# with it, about once in a hundred starts.

# Fails unless every tool is installed; each argument is tool:package. Called
# before the X session starts, so that a missing tool fails the test by name
# instead of the test quietly doing less.
require() {
  local t missing=0
  for t in "$@"; do
    command -v "${t%%:*}" >/dev/null && continue
    echo "FAIL: ${t%%:*} is not installed (Debian package ${t#*:}; tools/install-deps installs it)" >&2
    missing=1
  done
  [ "$missing" = 0 ] || exit 1
}

# A fresh HOME for one run of a test, with the settings and the data folder
# under it (the XDG variables follow it), removed when the test ends; the
# program finds no platform or documents folder of the caller's.
fresh_home() {
  home="$(mktemp -d)"
  trap 'rm -rf "$home"' EXIT
  export HOME="$home" XDG_CONFIG_HOME="$home/.config" SHOTS="${E2E_SHOTS:-}" LC_ALL=C.UTF-8
  unset QT_QPA_PLATFORM XDG_DOCUMENTS_DIR
}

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
# The window manager has come up.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# Brings window $1 to the front and waits until it holds the keyboard, so
# that the keys that follow reach it and no other window.
activate() {
  timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1
  until_true 30 focused "$1" || fail "window $1 did not take the keyboard"
}
# A menu of the program has dropped down (a visible window without a title).
menu_open() { search --all --onlyvisible --pid "$app" --name "^\$" >/dev/null; }
# Keys $2... to window $1, once it holds the keyboard.
keys() { local w="$1"; shift; activate "$w"; xdotool key --clearmodifiers --delay 60 "$@"; }
# Text $2... typed into window $1, once it holds the keyboard.
typein() { local w="$1"; shift; activate "$w"; xdotool type --delay 100 "$@"; }
# Opens the menu Alt+$2 of window $1 and presses the keys $3... in it. The
# open menu holds the keyboard; activating its window again would close it.
menu_keys() {
  local w="$1" letter="$2"; shift 2
  keys "$w" "alt+$letter"
  until_true 30 menu_open || fail "the menu Alt+$letter did not open"
  xdotool key --clearmodifiers --delay 60 "$@"
}
# File $1 holds exactly the bytes $2 (written as hex).
same() { [ "$(od -An -v -tx1 "$1" | tr -d " \n")" = "$2" ]; }
# Starts the program and waits for its main window, whose id goes to $main.
launch() {
  "$BIN" >/dev/null 2>"$HOME/program.err" &
  app=$!
  main=$(window "ぽとらん君 for Windows" 60) || { ended "$app" && fail "the program ended at start-up"; fail "no main window"; }
}
# Closes the main window, answers the quit question with OK and waits for the
# program to end, which it must do with exit status 0 (a crash at exit, or a
# leak report in the sanitizer build, fails the test).
quit() {
  close_box "$main"
  local q; q=$(window "終了確認") || fail "no quit question"
  keys "$q" Return
  until_true 60 ended "$app" || fail "the program did not end"
  wait "$app"
  local rc=$?
  app=""
  [ "$rc" = 0 ] || fail "the program ended with exit status $rc"
}
# The lines of $1 vacant seats in a result file, as hex (",0" CR LF each).
empties() { local n="$1" s=""; for ((k = 0; k < n; k++)); do s+="2c300d0a"; done; printf %s "$s"; }
# Types the file name $2 into the file chooser titled $1 and presses Enter.
choose_file() {
  local ch; ch=$(window "$1") || fail "no file chooser \"$1\""
  typein "$ch" "$2"
  keys "$ch" Return
}
# Saves the open result window $1 under the new name $2 (typed without its
# extension); saving closes the window.
save_result_as() {
  keys "$1" ctrl+n
  choose_file "ぽとらん結果の保存" "$2"
  local ok; ok=$(window "保存確認") || fail "no result saved message"
  keys "$ok" Return
  until_true 30 no_window "ぽとらん結果" || fail "result window still open after saving"
}
