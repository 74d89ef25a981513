#!/bin/bash
# Drives a copy of ./run over a one-line project, with apt replaced by stubs.
source "$(dirname "$0")/harness.sh"

mkdir -p "check out/sample"
cp -r "$root"/{run,scripts,CMakePresets.json} "check out"
echo game >"check out/sample/Kovrin.mdb"
cat >"check out/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(stand_in NONE)
file(COPY sample DESTINATION .)
add_custom_command(OUTPUT kovrinware DEPENDS program
    COMMAND install ${CMAKE_SOURCE_DIR}/program kovrinware)
add_custom_target(everything ALL DEPENDS kovrinware)
END
printf '#!/bin/sh\necho "started $0"\n' >"check out/program"

stub sudo 'exec "$@"'
stub apt-get 'echo "$*" >>~/apt.log'
stub dpkg-query '[[ ${*: -1} != fonts-nanum || -f ~/apt.log ]] && echo "ii "'

expect "The first run starts the installed program" \
    "$("check out/run" | tail -1)" "started $folder/kovrinware"
expect "The second says nothing of its own" "$("check out/run" 2>&1)" "started $folder/kovrinware"
expect "Only what was missing was installed, once" \
    "$(xargs <apt.log)" "update -qq install -y --no-install-recommends fonts-nanum"

cp -a "check out" copy
echo 'echo changed' >>copy/program
expect "A copied checkout builds its own sources" "$(copy/run | tail -1)" changed

rm copy/program
expect "A failed build starts nothing" "$(copy/run 2>&1 | grep -c ^started)" 0
