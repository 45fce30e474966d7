# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain (g++-mingw-w64-x86-64-posix).
#
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DTUVIK_GUI=OFF -DTUVIK_TESTS=OFF -DTUVIK_BENCHMARKS=OFF
#
# The posix threads variant is used: its libstdc++ has the full <thread>, <mutex> and <chrono>.
# libgcc, libstdc++ and winpthread are linked statically, so the .exe files need no DLL beside
# them and run on a bare Windows (or under Wine) as they are.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TUVIK_MINGW_PREFIX x86_64-w64-mingw32 CACHE STRING "Target triplet of the MinGW-w64 tools")

find_program(CMAKE_C_COMPILER NAMES ${TUVIK_MINGW_PREFIX}-gcc-posix ${TUVIK_MINGW_PREFIX}-gcc)
find_program(CMAKE_CXX_COMPILER NAMES ${TUVIK_MINGW_PREFIX}-g++-posix ${TUVIK_MINGW_PREFIX}-g++)
find_program(CMAKE_RC_COMPILER NAMES ${TUVIK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TUVIK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Lets try_run and tests run the .exe files under Wine when it is there.
find_program(TUVIK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TUVIK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TUVIK_WINE})
endif()
