# What the project's commands share. Sourced by bash, not run.
# shellcheck shell=bash disable=SC2034

# Where the installed program lives, together with the user's data.
program_folder=${XDG_DATA_HOME:-$HOME/.local/share}/kovrinware

# What building and starting the program takes on a bare Debian 12.
build_packages=(
    g++ cmake ninja-build qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
    libsqlite3-dev sqlite3 fonts-nanum
)

# Builds the release in the checkout that holds this script. Needs $root, the checkout.
build_release() (
    cd "$root"
    # A build folder that was configured for another checkout would go on building that one.
    if [[ ! -f build/release/build.ninja ]] ||
        ! grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" build/release/CMakeCache.txt; then
        cmake --preset release --fresh
    fi
    cmake --build --preset release | sed -u '/no work to do/d; /Re-checking globbed/d'
)

die() {
    printf '%s\n' "$*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing. Without apt it can only name
# them, and goes on: the user may well have their equivalents.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Going on as if it had the equivalents of: $*" >&2
        return
    fi

    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "Please run, as root: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # One unreachable source fails the update, though the others may have all we need.
    "${sudo[@]}" apt-get update -qq || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" ||
        die "Could not install ${missing[*]}"
}
