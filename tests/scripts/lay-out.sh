#!/bin/bash
source "$(dirname "$0")/harness.sh"

files=(Kovrin.mdb Selvrin.mdb "Icons/새벽의검*새벽의검 1.jpg" Icons/changed.jpg Icons/brought.jpg)
lay_out_version() {
    for file in "${files[@]}"; do echo "$1" >"build/sample/$file"; done
    "$root/scripts/lay-out" build
}
contents() { (cd "$folder" && cat "${files[@]}" | xargs); }

mkdir -p build/sample/Icons "$folder/Icons"
cp "$(command -v bash)" build/kovrinware
echo mine >"$folder/Icons/brought.jpg"
lay_out_version 1
expect "The first lay-out fills the gaps" "$(contents)" "1 1 1 1 mine"

echo mine >"$folder/Icons/changed.jpg"
touch "$folder"/{Kovrin,Selvrin}.mdb-journal
lay_out_version 2
expect "A newer sample replaces only what is still ours" "$(contents)" "2 1 2 mine mine"
expect "A journal lasts as long as its file" "$(cd "$folder" && echo *-journal)" Selvrin.mdb-journal

echo mine >"$folder/Kovrin.mdb"
rm "$folder/Selvrin.mdb"
lay_out_version 3
expect "The user's game data stays, a lost file comes back" "$(contents)" "mine 3 3 mine mine"

# The program itself waits for the lay-out, so it is running while it is replaced.
echo newer >>build/kovrinware
"$folder/kovrinware" -c '"$0" build; exit' "$root/scripts/lay-out"
cmp build/kovrinware "$folder/kovrinware"
