#!/bin/bash
# A Jet file that Access made, but not of the game, in place of the game data: the program asks whether to
# convert, names the file and the table that it lacks, and converts nothing.
source "$(dirname "$0")/harness.sh"

jet=$(dirname "$(realpath "$0")")/../../../shared/jet
if [[ ! -f $jet/Western97.mdb || ! -f $jet/Selvrin.mdb ]]; then
    echo "Passed over: the real Jet files are not in $jet"
    exit 0
fi
install -m 644 "$jet/Western97.mdb" "$program/Kovrin.mdb"
install -m 644 "$jet/Selvrin.mdb" "$program/Selvrin.mdb"
before=$(cd "$program" && ls -A && md5sum ./*.mdb)

# answer LINE...: waits for the next box, expects its title, text and buttons, one to a line, and presses its
# default button. The boxes share their title, so the box itself must go before the next is looked for.
answer() {
    local box _
    box=$(window_named '^Kovrinware$')
    expect "The box" "$(box_text "$box")" "$(printf '%s\n' Kovrinware "$@")"
    xdotool windowactivate --sync "$box" key Return
    for _ in {1..300}; do
        LC_ALL=C.UTF-8 xdotool search --onlyvisible --name '^Kovrinware$' 2>/dev/null | grep -qx "$box" || return 0
        sleep 0.1
    done
    echo "The box stayed: $*" >&2
    return 1
}

launch_program
answer "Kovrin.mdb, Selvrin.mdb 파일이 Jet 형식입니다." "이 프로그램에서 쓰는 형식으로 변환할까요?" \
    "원래 파일은 프로그램 폴더 안의 backup 폴더에 그대로 남겨 둡니다." "예(&Y)   아니요(&N)"
answer "'$(winepath -w "$program/Kovrin.mdb")'에 Items 테이블이 없습니다. 파일을 확인하세요." \
    "변환하지 못했습니다. 파일은 바뀌지 않았습니다." 확인
answer 3343 "'$(winepath -w "$program/Selvrin.mdb")': Jet 형식의 파일입니다. 프로그램을 다시 시작하면 변환할지 묻습니다." 확인
main=$(window_named '^코브린 \(Kovrinhall\) - one$')
expect "The program folder" "$(cd "$program" && ls -A && md5sum ./*.mdb)" "$before"
close_window "$main"
program_ends
