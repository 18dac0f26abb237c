# Cross-builds for 64-bit Windows with Debian's MinGW-w64, the posix thread
# model (std::thread and std::mutex need it). The runtime is linked in, so the
# programs start under Wine, or on a Windows machine, without DLLs beside them.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TURNOVA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TURNOVA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TURNOVA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TURNOVA_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TURNOVA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest starts the programs, and their tests start turnova-cli.exe, through Wine.
find_program(TURNOVA_WINE NAMES wine wine64)
if(TURNOVA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TURNOVA_WINE})
endif()
