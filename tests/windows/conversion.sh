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

# answer TEXT: waits for the next box, expects its text, and presses its default button.
answer() {
    local box
    box=$(window_named '^Kovrinware$')
    expect "The box" "$(box_text "$box")" "$1"
    xdotool windowactivate --sync "$box" key Return
    window_gone "^Kovrinware$"
}

(cd "$program" && exec wine kovrinware.exe) &
pid=$!
answer $'Kovrinware\nKovrin.mdb, Selvrin.mdb 파일이 Jet 형식입니다.\n이 프로그램에서 쓰는 형식으로 변환할까요?
원래 파일은 프로그램 폴더 안의 backup 폴더에 그대로 남겨 둡니다.\n예(&Y)   아니요(&N)'
answer "Kovrinware
'$(winepath -w "$program/Kovrin.mdb")'에 Items 테이블이 없습니다. 파일을 확인하세요.
변환하지 못했습니다. 파일은 바뀌지 않았습니다.
확인"
answer "Kovrinware
3343
'$(winepath -w "$program/Selvrin.mdb")': Jet 형식의 파일입니다. 프로그램을 다시 시작하면 변환할지 묻습니다.
확인"
main=$(window_named '^코브린 \(Kovrinhall\) - one$')
expect "The program folder" "$(cd "$program" && ls -A && md5sum ./*.mdb)" "$before"
close_window "$main"
program_ends
