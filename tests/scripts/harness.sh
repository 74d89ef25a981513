# Sourced by each test: an empty home as the working directory, and the assertions.
# shellcheck shell=bash disable=SC2034
set -euo pipefail
trap 'echo "$0:$LINENO: failed: $BASH_COMMAND" >&2' ERR

root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
cd "$HOME"
export HOME XDG_DATA_HOME="$HOME/내 자료's"
folder=$XDG_DATA_HOME/kovrinware
unset KOVRIN_DB_PASSWORD

# expect WHAT ACTUAL EXPECTED
expect() {
    [[ $2 == "$3" ]] && return
    printf '%s\n     got: %s\nexpected: %s\n' "$1" "$2" "$3" >&2
    exit 1
}

# Every name and every file's content under a folder.
snapshot() { (cd "$1" && find . | sort && find . -type f -exec sha256sum {} + | sort); }

# stub NAME SCRIPT: stands in for a command from here on.
stub() {
    mkdir -p "$HOME/bin"
    printf '#!/bin/bash\n%s\n' "$2" >"$HOME/bin/$1"
    chmod +x "$HOME/bin/$1"
}
PATH=$HOME/bin:$PATH
