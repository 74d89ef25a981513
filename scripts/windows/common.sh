# What the Windows build shares. Sourced by bash after scripts/common.sh, not run.
# shellcheck shell=bash disable=SC2034

# What cross-building, packing and testing under Wine take, besides the Linux build's packages
# (whose Qt tools the Windows build runs).
windows_packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev tcl ccache googletest python3
)
wine_packages=(wine wine64 xvfb xauth openbox xdotool xclip x11-utils imagemagick)

# Raised whenever the way the toolchain is built changes, so that no folder built the old way is used.
toolchain_recipe=1

# Prints the folder that holds, or will hold, the Windows builds of Qt, SQLite and GoogleTest. It is
# named by everything that went into them, so a changed version builds a new one beside the old.
toolchain_folder() {
    local qt sqlite mingw gtest
    qt=$(dpkg-query -Wf '${source:Version}' qt6-base-dev)
    sqlite=$(dpkg-query -Wf '${source:Version}' libsqlite3-dev)
    mingw=$(dpkg-query -Wf '${Version}' g++-mingw-w64-x86-64-posix)
    gtest=$(dpkg-query -Wf '${Version}' googletest)
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/kovrinware/windows-qt$qt-sqlite$sqlite-mingw$mingw-gtest$gtest-recipe$toolchain_recipe"
}
