# Sourced by each script here, which tries the packed program under Wine. The caller gives the display,
# the Wine prefix and its server; the script unpacks the zip, reading its names as the format says, into a
# folder of its own, whose name has Korean letters and blanks, and starts the program there on the sample with
# server 1 chosen.
# shellcheck shell=bash disable=SC2034
set -euo pipefail
trap 'echo "$0:$LINENO: failed: $BASH_COMMAND" >&2' ERR

(($# == 1)) || {
    echo "Usage: $0 ZIP" >&2
    exit 2
}
zip=$(realpath "$1")
scratch=$(mktemp -d)
program="$scratch/내 게임/코브린 도구"
pid=
finish() {
    [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT
mkdir -p "$program"
"$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/windows/zip-folder" unpack "$zip" "$program"

appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")
settings=$appdata/Kovrinhall/Kovrinhall.ini
mkdir -p "$(dirname "$settings")"
printf '[General]\r\nServerID=1\r\nServer=one\r\n' >"$settings"

# expect WHAT ACTUAL EXPECTED
expect() {
    [[ $2 == "$3" ]] && return
    printf '%s\n     got: %s\nexpected: %s\n' "$1" "$2" "$3" >&2
    exit 1
}

# window_named NAME [SECONDS]: waits up to SECONDS, 120 by default, for a window whose name matches, and prints
# its id. A search fails when a window goes away during it, so it is tried again.
window_named() {
    local found tries
    for ((tries = 0; tries < ${2:-120} * 5; tries++)); do
        found=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [[ -z $found ]] || {
            echo "$found"
            return
        }
        sleep 0.2
    done
    echo "No window is named $1" >&2
    return 1
}
# window_opened_by NAME OPENER...: runs OPENER until a window whose name matches appears, and prints its id.
# Wine may take a key before the window that it was sent to has the focus, and then drops it.
window_opened_by() {
    local name=$1 _
    shift
    for _ in {1..4}; do
        "$@" >/dev/null
        window_named "$name" 10 2>/dev/null && return
    done
    "$@" >/dev/null
    window_named "$name"
}
# Waits until no window has a name that matches.
window_gone() {
    local _
    for _ in {1..300}; do
        LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "A window is still there: $1" >&2
    return 1
}

# Starts the program, in $pid.
launch_program() {
    (cd "$program" && exec wine kovrinware.exe) &
    pid=$!
}

# Starts the program and waits for its main window, in $main.
start_program() {
    launch_program
    main=$(window_named '^코브린 \(Kovrinhall\) - one$')
}

# Closes a window as the user does with Alt+F4. The window manager takes the keys and sends Windows' close
# command, and Wine sees Alt go down but not up, so it is pressed once more.
close_window() { xdotool windowactivate --sync "$1" key alt+F4 key Alt_L; }

# Waits for the program to end by itself.
program_ends() {
    timeout 60 tail --pid="$pid" -f /dev/null
    wait "$pid"
    pid=
}

# The title, text and buttons of a message box, as Windows copies them on Ctrl+C, one to a line.
box_text() {
    local text _
    xclip -selection clipboard -i <<<none >/dev/null 2>&1
    sleep 0.3
    for _ in {1..25}; do
        xdotool windowactivate --sync "$1" key ctrl+c
        sleep 0.2
        text=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r')
        [[ $text == none ]] || break
    done
    grep -v '^-*$' <<<"$text" | sed 's/ *$//'
}

# The setting's value in the settings file.
setting() { sed -n "s/^$1=//p" "$settings" | tr -d '\r'; }
