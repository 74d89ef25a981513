#!/bin/bash
# Usage: convert.sh FOLDER_WITH_THE_JET_TEST_FILES CONVERTER
# Drives ./convert in a copy of the checkout whose build gives the converter that was built, and
# compares what it makes with mdbtools' reading of the same files.
[[ -d $1 ]] || { echo "No Jet files at $1"; exit 77; }
jet=$(realpath "$1") converter=$(realpath "$2")
source "$(dirname "$0")/harness.sh"
export LC_ALL=C.UTF-8 MDBICONV=UTF-8

checkout=$HOME/checkout
mkdir "$checkout"
cp -r "$root"/{convert,scripts,CMakePresets.json} "$checkout"
cat >"$checkout/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(stand_in NONE)
add_custom_command(OUTPUT kovrinware-convert COMMAND install "$converter" kovrinware-convert)
add_custom_target(everything ALL DEPENDS kovrinware-convert)
END
stub dpkg-query 'echo "ii "'
convert() { "$checkout/convert" "$@" >/dev/null; }

game() { sqlite3 "$folder/Kovrin.mdb" "$1" | paste -sd ' '; }
prices() { sqlite3 "$folder/Selvrin.mdb" "$1" | paste -sd ' '; }

fresh_input() {
    rm -rf "옛 자료"
    mkdir "옛 자료"
    install -m 644 "$jet"/{Kovrin,Selvrin}.mdb "옛 자료"
}

# rename FILE OLD NEW: overwrites an ASCII name, which Jet keeps as UTF-16 or one byte a letter.
rename() {
    OLD=$2 NEW=$3 perl -0777 -pi -e '
        my ($old, $new) = map { join "\0", split // } @ENV{qw(OLD NEW)};
        s/\Q$old/$new/g; s/\Q$ENV{OLD}/$ENV{NEW}/g' "$1"
}

# expect_refusal WHAT FOLDER_THAT_MUST_NOT_CHANGE ARGUMENTS...
expect_refusal() {
    local before
    before=$(snapshot "$2")
    if convert "${@:3}" </dev/null 2>/dev/null; then expect "$1" accepted refused; fi
    expect "$1 changes nothing" "$(snapshot "$2")" "$before"
}

# Each table of a converted file holds the rows that mdb-export gives, in its order. An empty text
# is Null there: mdbtools does not tell the two apart.
expect_as_mdbtools_reads() {
    local jet_file=$1 converted=$2 reference=$HOME/reference.db table columns
    rm -f "$reference"
    sqlite3 "$converted" "SELECT sql || ';' FROM sqlite_schema WHERE type = 'table'" | sqlite3 "$reference"
    while IFS= read -r table; do
        # The sqlite3 shell drops one CR from the end of each line, also inside a text.
        mdb-export -I sqlite -q "'" -b hex -D %F -T '%F %T' -- "$jet_file" "$table" |
            LC_ALL=C sed 's/\r$/\r\r/' | sqlite3 -bail "$reference"
        columns=$(sqlite3 "$converted" "SELECT group_concat(format('quote(nullif(\"%w\", ''''))', name),
            ' || ''|'' || ') FROM pragma_table_info('${table//\'/\'\'}')")
        table=\"${table//\"/\"\"}\"
        expect "$jet_file $table as mdbtools reads it" \
            "$(sqlite3 "$converted" "SELECT $columns FROM $table ORDER BY rowid")" \
            "$(sqlite3 "$reference" "SELECT $columns FROM $table ORDER BY rowid")"
    done < <(mdb-tables -1 "$jet_file")
}

# Values, order and schema; the input and what is replaced survive.
fresh_input
mkdir -p "$folder"
echo old | tee "$folder"/Selvrin.mdb{,-journal} >/dev/null
input=$(snapshot "옛 자료")
convert "옛 자료"
expect "Input" "$(snapshot "옛 자료")" "$input"
expect "Backup" "$(cat "$folder"/backup-*/Selvrin.mdb{,-journal} | xargs)" "old old"
expect "Leftovers" "$(ls -AmI 'backup-*' "$folder")" "Kovrin.mdb, Selvrin.mdb"
for name in Kovrin.mdb Selvrin.mdb; do
    expect_as_mdbtools_reads "$jet/$name" "$folder/$name"
done
expect "Quotes, money, CR LF" \
    "$(game "SELECT NameE, Price1, replace(Notes, char(13, 10), '<>') FROM Items
             WHERE rowid = 1")" \
    "Dawn's \"Edge\"|2870000|첫째 줄, 쉼표와 \"따옴표\"<>둘째 줄"
expect "Nulls, empty text, digits as text" \
    "$(game "SELECT Name, quote(NameE), quote(Price1), quote(Notes) FROM Items WHERE rowid = 3")
$(game "SELECT quote(Type2) FROM Items WHERE rowid = 1")" \
    "장인의'망치|NULL|NULL|'007'
''"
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
expect_refusal "A truncated file" "$folder" "옛 자료"
perl -0777 -pe 's/(.{4096})/index($1, pack "d", 1234.5) < 0 ? $1 : "\0" x 4096/gse' \
    "$jet/Selvrin.mdb" >"옛 자료/Selvrin.mdb"
expect_refusal "A lost page of rows" "$folder" "옛 자료"
cp "$jet/Kovrin.mdb" "옛 자료/Selvrin.mdb"
expect_refusal "The wrong file" "$folder" "옛 자료"
if [[ -f $jet/Western97.mdb ]]; then
    fresh_input
    cp "$jet/Western97.mdb" "옛 자료/Kovrin.mdb"
    expect_refusal "A Jet file of no game" "$folder" "옛 자료"
    expect "What it says of it" "$("$checkout/convert" "옛 자료" 2>&1 >/dev/null)" \
        "'$PWD/옛 자료/Kovrin.mdb'에 Items 테이블이 없습니다. 파일을 확인하세요.
Nothing was converted."
fi
fresh_input
expect_refusal "No password" "$folder" --set-password "옛 자료"
mkdir blocked
touch blocked/kovrinware
XDG_DATA_HOME=$PWD/blocked expect_refusal "A program folder that cannot be made" blocked "옛 자료"

# Tables and columns that we do not know are kept, and those that we miss are added.
rename "옛 자료/Kovrin.mdb" Teleport '$a"`;'\'' b'
rename "옛 자료/Kovrin.mdb" gemstone 'x"`); --'
convert "옛 자료"
expect "Unknown table" "$(game 'SELECT price FROM [$a"`;'\'' b]')" 8100
expect "Missing table" "$(game 'SELECT count(*) FROM Teleport')" 0
expect "Unknown and missing column" \
    "$(game 'SELECT [x"`); --], quote(gemstone) FROM SoulOre')" "97|NULL"

# In place, with a password; the file that is already converted is left alone.
rm -r "$folder"/backup-*
cp -f "$jet/Selvrin.mdb" "$folder"
cp "$folder/Kovrin.mdb" converted
password=" 비밀 'x' "
said=$(KOVRIN_DB_PASSWORD=$password "$checkout/convert" --set-password "$folder")
expect "What it says" "$(grep -v '^What was there before is in ' <<<"$said")" \
    "$folder/Kovrin.mdb is already converted; passing over it.
Reading $folder/Selvrin.mdb
Converted into $folder: Selvrin.mdb"
cmp "$jet/Selvrin.mdb" "$folder"/backup-*/Selvrin.mdb
cmp converted "$folder/Kovrin.mdb"
expect "Password" "$(prices 'SELECT Hash FROM FilePassword')" \
    "$(printf %s "$(prices 'SELECT Salt FROM FilePassword')$password" | sha256sum | cut -c-64)"
