# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# The -posix compilers carry the C++ threads; everything links statically, so a built .exe
# runs on a bare Windows, or under Wine, without MinGW's DLLs beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ondamar_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ondamar_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ondamar_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${ondamar_mingw}-windres)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_FIND_ROOT_PATH /usr/${ondamar_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests of the built programs run under Wine, and so do the scripts, which read both paths from
# the build (wine.env). Debian keeps the 64-bit loader out of PATH; its plain "wine" script
# falls back to that loader when the 32-bit one is missing. The server is the one beside it.
find_program(ONDAMAR_WINE NAMES wine64 wine HINTS /usr/lib/wine)
find_program(ONDAMAR_WINESERVER NAMES wineserver HINTS /usr/lib/wine)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR AND ONDAMAR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ONDAMAR_WINE})
endif()
