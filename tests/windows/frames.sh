#!/bin/bash
# Wine hands the window manager what the Windows frame allows. A window with a fixed border offers moving
# and closing only, as a message box does (Motif functions 0x24); a sizable one offers resizing, minimising
# and maximising too (0x3e).
source "$(dirname "$0")/harness.sh"

functions() { xprop -id "$1" _MOTIF_WM_HINTS | awk -F', ' '{ print $2 }'; }
keys() { xdotool windowactivate --sync "$main" key "$@"; }
# Opens the menu bar's first menu and moves through the menus by keys.
menu() { xdotool mousemove --window "$main" 25 10 click 1 key "$@"; }

# expect_frame NAME FUNCTIONS OPENER...: opens the window by running OPENER, checks what it offers, and
# closes it.
expect_frame() {
    local name=$1 offered=$2 window
    shift 2
    window=$(window_opened_by "$name" "$@")
    expect "What $name offers" "$(functions "$window")" "$offered"
    close_window "$window"
    window_gone "$name"
}

start_program
expect "What the main window offers" "$(functions "$main")" 0x3e
expect_frame '^one$' 0x24 menu Right Return
expect_frame '^코브린 \(Kovrinhall\) 정보$' 0x24 menu Left Down Return
expect_frame '^정령탄 원가 계산기$' 0x24 keys F1
expect_frame '^재료 보유량$' 0x24 keys ctrl+F3
expect_frame '^재료 시세 입력' 0x3e keys ctrl+F1
close_window "$main"
program_ends
