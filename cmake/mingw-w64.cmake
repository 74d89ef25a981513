# Cross-compiles for 64-bit Windows with MinGW-w64's POSIX-threads compilers, against the libraries
# under KOVRIN_WINDOWS_PREFIX (Qt, SQLite and GoogleTest, as scripts/windows/toolchain builds them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from Windows builds only; programs, such as the sqlite3 shell that
# builds the sample, from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${KOVRIN_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KOVRIN_WINDOWS_PREFIX)
