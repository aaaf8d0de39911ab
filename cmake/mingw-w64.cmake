# Cross build for Windows with Debian's mingw-w64 compilers (the POSIX thread
# model, whose long double is the x87 80-bit format on both processors), for the
# triplet PLANET_MINGW_TRIPLET that the toolchain file of each processor sets
# (cmake/x86_64-w64-mingw32.cmake, cmake/i686-w64-mingw32.cmake). Programs are
# linked statically, so an .exe needs no DLL beyond Windows' own; they run under
# wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${PLANET_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLANET_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PLANET_MINGW_TRIPLET}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Headers and libraries of the target only: the mingw-w64 tree and what is built
# for it under CMAKE_PREFIX_PATH; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PLANET_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
