#!/bin/bash
# The built executable on an X server of its own: it starts on the sample, opens a window by its shortcut,
# and ends by its menu, having saved its settings.
program=$(realpath "$1") sample=$(realpath "$2")
source "$(dirname "$0")/harness.sh"

cp -r "$program" "$sample"/* .
export XDG_CONFIG_HOME=$PWD/config
mkdir -p config/Kovrinhall
printf '[General]\nServerID=1\nServer=one\n' >config/Kovrinhall/Kovrinhall.ini

# The X libraries keep their memory to the end; the other tests look for our own leaks.
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 ./kovrinware &
pid=$!

window_named() { LC_ALL=C.UTF-8 timeout 60 xdotool search --sync --onlyvisible --name "$1"; }

main=$(window_named 'Kovrinhall. - one')
xdotool mousemove --window "$main" 60 37 click 1
xdotool windowfocus --sync "$main" key ctrl+a
xdotool windowmove "$(window_named '^NPC ')" 900 0
xdotool mousemove --window "$main" 25 10 click 1 sleep 1 key x

timeout 60 tail --pid="$pid" -f /dev/null
wait "$pid"
grep -qx 'Grade=0' config/Kovrinhall/Kovrinhall.ini
