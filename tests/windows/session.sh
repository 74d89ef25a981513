#!/bin/bash
# When Windows ends the session, the main window saves its settings and the program ends. A prime-cost
# run asks first, with close reason 2, and may keep the session going; a close by another program asks
# with reason 3, one by the user with 0.
source "$(dirname "$0")/harness.sh"

# Enough items for a run that is still going when it is asked about.
sqlite3 "$program/Kovrin.mdb" "
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
    INSERT INTO Items (Name, Grade, Recipe, Type1, Crystal)
    SELECT 'x' || i, 3, (SELECT Recipe FROM Items WHERE Grade = 3 AND Recipe > 0 LIMIT 1), '검', 3 FROM n"
printf 'PrimeCost=2\r\n' >>"$settings"

# Answers with KEY the question that ends in REASON.
answer() {
    local box
    box=$(window_named '^종료$')
    expect "The question" "$(box_text "$box")" \
        "$(printf '종료\n작업이 진행중입니다. 종료하시겠습니까?%s\n취소   예(&Y)   아니요(&N)' "$1")"
    xdotool windowactivate --sync "$box" key "$2"
    window_gone '^종료$'
}

start_program
xdotool windowsize --sync "$main" 900 650
xdotool windowactivate --sync "$main" key F7
list=$(window_named '^제조 원가 vs 결정가 리스트$')
xdotool mousemove --window "$list" 46 24 click 1
# The list is filled before the run begins, and a click on a grade only records it.
sleep 3
xdotool mousemove --window "$list" 296 24 click 1

wineboot --end-session &
ending=$!
answer 2 n
if wait "$ending"; then
    expect "The end of the session" "went on" "was kept off"
fi

close_window "$list"
answer 0 n
wine taskkill /im kovrinware.exe >/dev/null
answer 3 n

wineboot --end-session &
ending=$!
answer 2 y
wait "$ending"
program_ends
expect "The grade saved" "$(setting PrimeCost)" 3
expect "The width saved" "$(setting MainFormWidth)" 13500
