# Cross build for 32-bit Windows (cmake/mingw-w64.cmake). Doubles in the SSE2
# registers, as on x86-64, not in the x87 unit's wider ones: the same roundings
# as the 64-bit build's, on any processor that runs Windows 8 or later (and the
# Windows 7 computers of this century).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PLANET_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
