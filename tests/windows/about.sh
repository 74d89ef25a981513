#!/bin/bash
# The About box starts the system-information program that either registry key names, and says that it
# is not available when neither names one that exists.
source "$(dirname "$0")/harness.sh"

msinfo='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
location='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
clear_keys() {
    wine reg delete "$msinfo" /f >/dev/null 2>&1 || true
    wine reg delete "$location" /f >/dev/null 2>&1 || true
}
clear_keys
trap 'clear_keys; finish' EXIT

# Presses the About box's button; expects the box that says it is not available, or the window named.
press_button() {
    xdotool windowactivate --sync "$about" key alt+s
    if (($# == 0)); then
        box=$(window_named '^Kovrinware$')
        expect "The box" "$(box_text "$box")" $'Kovrinware\n지금은 시스템 정보를 사용할 수 없습니다.\n확인'
        xdotool windowactivate --sync "$box" key Return
    else
        window=$(window_named "^$1$")
        kill "$(xdotool getwindowpid "$window")"
    fi
    window_gone "${1:-^Kovrinware$}"
}

start_program
xdotool mousemove --window "$main" 25 10 click 1
xdotool key Left Down Return
about=$(window_named '^코브린 \(Kovrinhall\) 정보$')
press_button

# Only the second key, naming a folder first without the program and then with it.
tools="$scratch/시스템 도구"
mkdir -p "$tools"
wine reg add "$location" /v MSINFO /t REG_SZ /d "$(winepath -w "$tools")" /f >/dev/null
press_button
cp "$WINEPREFIX/drive_c/windows/system32/msinfo32.exe" "$tools/MSINFO32.EXE"
# Wine's stand-in for a program runs what the file's name says: its own system information.
press_button 'About System Information'

# The first key wins.
wine reg add "$msinfo" /v PATH /t REG_SZ /d 'C:\windows\regedit.exe' /f >/dev/null
press_button 'Registry Editor'
wine reg add "$msinfo" /v PATH /t REG_SZ /d 'C:\nowhere.exe' /f >/dev/null
press_button

xdotool windowactivate --sync "$about" key Escape
close_window "$main"
program_ends
