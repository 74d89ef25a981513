# Builds one database from SOURCE/schema.sql and SOURCE/sample/*.sql, in name order.
#
#   cmake -DSQLITE3=<shell> -DSOURCE=<folder> -DOUTPUT=<file> [-DGAME=<file to attach>] -P BuildDatabase.cmake
#
# OUTPUT is replaced only by a complete file, and the same text always gives the same bytes.

cmake_minimum_required(VERSION 3.25)

set(script "")
if(GAME)
    string(REPLACE "'" "''" quoted "${GAME}")
    string(APPEND script "ATTACH '${quoted}' AS game;\n")
endif()

# The shell's errors give a line but no file, so each file announces itself.
file(GLOB rows RELATIVE "${SOURCE}" "${SOURCE}/sample/*.sql")
string(APPEND script "BEGIN;\n")
foreach(name IN ITEMS schema.sql ${rows})
    string(APPEND script ".print ${name}\n.read ${name}\n")
endforeach()
string(APPEND script "COMMIT;\n")

set(draft "${OUTPUT}.new")
file(REMOVE "${draft}" "${draft}-journal")
file(WRITE "${draft}.sql" "${script}")

# Given as the start-up file, the script also keeps the user's own ~/.sqliterc out of the build.
execute_process(
    COMMAND "${SQLITE3}" -bail -batch -init "${draft}.sql" "${draft}" .quit
    WORKING_DIRECTORY "${SOURCE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE progress
    ERROR_VARIABLE errors
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE "${draft}.sql")

if(NOT result EQUAL 0)
    file(REMOVE "${draft}" "${draft}-journal")
    string(REGEX MATCH "[^\n]+$" last "${progress}")
    message(FATAL_ERROR "${SOURCE}/${last}:\n${errors}")
endif()
file(RENAME "${draft}" "${OUTPUT}")
