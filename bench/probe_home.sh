# Sourced by windows.sh and memory.sh: a fresh home for the program under
# test, removed on exit, with no desktop settings leaking in; exports WORK
# and BENCH_ROSTER (the 56-member roster the probe writes there).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
unset XDG_DOCUMENTS_DIR QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
mkdir -p "$XDG_CONFIG_HOME/POTORAN" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export WORK="$work" BENCH_ROSTER="$HOME/Documents/POTORAN/BENCH56.MEM"
