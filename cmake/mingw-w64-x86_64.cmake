# Cross-builds the Windows program on Debian with MinGW-w64 (package
# g++-mingw-w64-x86-64-posix): 64-bit Windows, the compilers with POSIX
# threads, whose C++ run-time the program links statically.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Headers and libraries from the MinGW-w64 tree only; programs (the build's
# own tools) from the building system.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The cross-built tests run under Wine, in the build tree's own private Wine
# prefix (scripts/wine-run.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)

# Every program links the C++ and threads run-times statically, so it runs
# from any folder without MinGW's DLLs beside it, under Wine and on Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
