#!/bin/bash
# An item whose picture file has a Korean name shows that picture on its sheet, as unpacked from the zip;
# once the file is gone, the same place shows the placeholder. Each is found by its pixels on the screen.
source "$(dirname "$0")/harness.sh"

item=강철
picture=$program/Icons/${item}_i00.jpg
root=$(dirname "$(realpath "$0")")/../..
original=$root/data/icons/${item}_i00.jpg
placeholder=$root/src/ui/common/placeholder.png
# Another JPEG decoder may give slightly different shades.
fuzz=(-fuzz 10%)

# Whether the image lies, to within the fuzz, somewhere in the top left corner of the item sheet. The
# corner is grabbed afresh each time.
shows() {
    import -silent -window "$main" -crop 120x100+220+10 +repage "$scratch/corner.png" 2>/dev/null || return 1
    local differing
    differing=$(compare -metric AE "${fuzz[@]}" -subimage-search "$scratch/corner.png" "$1" null: 2>&1 |
        sed -n 's/^\([0-9.e+]*\) @ .*/\1/p')
    [[ $differing == 0 ]]
}

# Searches for the item by pasting its name, and clicks the first of what is found. Wine takes up a new
# clipboard some time after it is set, so an early paste may bring older text, which finds nothing.
search_item() {
    local box
    box=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name '^입력오류$' 2>/dev/null | head -1) || true
    [[ -z $box ]] || xdotool windowactivate --sync "$box" key Return
    xdotool windowactivate --sync "$main" mousemove --window "$main" 60 37 click 1 \
        key End shift+Home ctrl+v Return mousemove --window "$main" 60 160 click 1
}

# Selects the item, and waits until its sheet shows the image. A search that came too early is repeated.
sheet_shows() {
    local step
    for step in {1..150}; do
        ((step % 10 != 1)) || search_item
        ! shows "$1" || return 0
        sleep 0.2
    done
    import -silent -window "$main" "${TMPDIR:-/tmp}/picture-sheet.png" 2>/dev/null || true
    echo "The window as it was then: ${TMPDIR:-/tmp}/picture-sheet.png" >&2
    return 1
}

# The two must be told apart, or the check below proves nothing.
if compare -metric AE "${fuzz[@]}" "$original" "$placeholder" null: 2>/dev/null; then
    echo "The picture of $item cannot be told from the placeholder." >&2
    exit 1
fi

printf %s "$item" | xclip -selection clipboard -i >/dev/null 2>&1
start_program
sheet_shows "$original" || {
    shows "$placeholder" && seen="the placeholder" || seen="neither it nor the placeholder"
    expect "The sheet of $item shows" "$seen" "its picture, $(basename "$picture")"
}
rm "$picture"
sheet_shows "$placeholder" || expect "Without its picture file, the sheet of $item shows" "other" "the placeholder"

close_window "$main"
program_ends
