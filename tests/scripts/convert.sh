#!/bin/bash
# Usage: convert.sh FOLDER_WITH_THE_JET_TEST_FILES
[[ -d $1 ]] || { echo "No Jet files at $1"; exit 77; }
jet=$(realpath "$1")
source "$(dirname "$0")/harness.sh"

game() { sqlite3 "$folder/Kovrin.mdb" "$1" | paste -sd ' '; }
prices() { sqlite3 "$folder/Selvrin.mdb" "$1" | paste -sd ' '; }

fresh_input() {
    rm -rf "옛 자료"
    mkdir "옛 자료"
    install -m 644 "$jet"/*.mdb "옛 자료"
}

# rename FILE OLD NEW: overwrites an ASCII name, which Jet keeps as UTF-16 or one byte a letter.
rename() {
    OLD=$2 NEW=$3 perl -0777 -pi -e '
        my ($old, $new) = map { join "\0", split // } @ENV{qw(OLD NEW)};
        s/\Q$old/$new/g; s/\Q$ENV{OLD}/$ENV{NEW}/g' "$1"
}

expect_refusal() {
    local before
    before=$(snapshot "$folder")
    if "$root/convert" "${@:2}" </dev/null; then expect "$1" accepted refused; fi
    expect "$1 changes nothing" "$(snapshot "$folder")" "$before"
}

# Values, order and schema; the input and what is replaced survive.
fresh_input
mkdir -p "$folder"
echo old | tee "$folder"/Selvrin.mdb{,-journal} >/dev/null
input=$(snapshot "옛 자료")
"$root/convert" "옛 자료"
expect "Input" "$(snapshot "옛 자료")" "$input"
expect "Backup" "$(cat "$folder"/backup-*/Selvrin.mdb{,-journal} | xargs)" "old old"
expect "Leftovers" "$(ls -AmI 'backup-*' "$folder")" "Kovrin.mdb, Selvrin.mdb"
expect "Quotes, money, CR LF" \
    "$(game "SELECT NameE, Price1, replace(Notes, char(13, 10), '<>') FROM Items
             WHERE rowid = 1")" \
    "Dawn's \"Edge\"|2870000|첫째 줄, 쉼표와 \"따옴표\"<>둘째 줄"
expect "Nulls, digits as text" \
    "$(game "SELECT Name, quote(NameE), quote(Price1), quote(Notes) FROM Items WHERE rowid = 3")" \
    "장인의'망치|NULL|NULL|'007'"
expect "Case-blind text" "$(game "SELECT Name FROM Class WHERE NameE = 'FIGHTER'")" 파이터
expect "Order, duplicates, large prices" \
    "$(prices "SELECT format('%.1f', Currency7) FROM Materials WHERE rowid > 51 ORDER BY rowid")" \
    "1234.5 40000.0 3000000000.0 15.0 9.0"
expect "Holdings" "$(prices "SELECT My7 FROM MyItem WHERE Name = '달빛철'")" 30
shape="SELECT t.name, c.name FROM sqlite_schema t LEFT JOIN pragma_table_info(t.name) c
       WHERE t.name NOT GLOB 'sqlite_*' ORDER BY t.name, c.cid;"
expect "Tables, columns and indexes" "$(game "$shape")" \
    "$(sqlite3 :memory: ".read '$root/data/game/schema.sql'" "$shape" | paste -sd ' ')"

# Failures, each after the first file has converted well.
head -c 100000 "$jet/Selvrin.mdb" >"옛 자료/Selvrin.mdb"
echo marked >"$folder/Kovrin.mdb"
expect_refusal "A truncated file" "옛 자료"
perl -0777 -pe 's/(.{4096})/index($1, pack "d", 1234.5) < 0 ? $1 : "\0" x 4096/gse' \
    "$jet/Selvrin.mdb" >"옛 자료/Selvrin.mdb"
expect_refusal "A lost page of rows" "옛 자료"
cp "$jet/Kovrin.mdb" "옛 자료/Selvrin.mdb"
expect_refusal "The wrong file" "옛 자료"
fresh_input
expect_refusal "No password" --set-password "옛 자료"
stub mv '[[ $* != *.incoming*/Selvrin.mdb* ]] && exec /bin/mv "$@"'
expect_refusal "A failing rename" "옛 자료"
rm bin/mv
stub mdb-export '/usr/bin/mdb-export "$@"; echo "SELECT writefile('\''$HOME/escaped'\'', 1);"'
expect_refusal "SQL that reaches outside" "옛 자료"
[[ ! -e escaped ]]
rm bin/mdb-export

# Tables and columns that we do not know are kept, and those that we miss are added. Here the
# recipe keys are made 1, 12, 3.
rename "옛 자료/Kovrin.mdb" Teleport '$a"`;'\'' b'
rename "옛 자료/Kovrin.mdb" gemstone 'x"`); --'
stub mdb-export '/usr/bin/mdb-export "$@" | sed '\''/^INSERT INTO `Recipes`/s/(2,501/(12,501/'\'
"$root/convert" "옛 자료"
rm bin/mdb-export
expect "Unknown table" "$(game 'SELECT price FROM [$a"`;'\'' b]')" 8100
expect "Missing table" "$(game 'SELECT count(*) FROM Teleport')" 0
expect "Unknown and missing column" \
    "$(game 'SELECT [x"`); --], quote(gemstone) FROM SoulOre')" "97|NULL"
expect "Keys out of order" "$(game 'SELECT ID FROM Recipes ORDER BY rowid')" "1 12 3"

# In place, with a password; the file that is already converted is left alone.
rm -r "$folder"/backup-*
cp -f "$jet/Selvrin.mdb" "$folder"
cp "$folder/Kovrin.mdb" converted
password=" 비밀 'x' "
KOVRIN_DB_PASSWORD=$password "$root/convert" --set-password "$folder"
cmp "$jet/Selvrin.mdb" "$folder"/backup-*/Selvrin.mdb
cmp converted "$folder/Kovrin.mdb"
expect "Password" "$(prices 'SELECT Hash FROM FilePassword')" \
    "$(printf %s "$(prices 'SELECT Salt FROM FilePassword')$password" | sha256sum | cut -c-64)"
