# The Windows build (the mingw-w64 toolchain): its libraries are built inside the
# build tree at configure time by cross-dependencies.sh and found there, and its
# programs (the tests among them) run under wine in a prefix of the build tree.
# The system's name in the tests that compare its build with the Linux build.
set(PLANET_TARGET_SYSTEM Windows)
include(${CMAKE_CURRENT_LIST_DIR}/CrossDependencies.cmake)
# With the benchmarks, Google Benchmark too.
planet_cross_dependencies(windows "Windows build" ${PLANET_BUILD_BENCH})

# The target's processor as the installer's name and the manifest call it; the
# runner's options: a 32-bit program's prefix is 32-bit Windows.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(PLANET_WINDOWS_ARCH x86)
  set(PLANET_MANIFEST_ARCHITECTURE x86)
  set(PLANET_WINE_OPTIONS --win32)
else()
  set(PLANET_WINDOWS_ARCH x64)
  set(PLANET_MANIFEST_ARCHITECTURE amd64)
  set(PLANET_WINE_OPTIONS "")
endif()
set(PLANET_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${PLANET_WINE_OPTIONS})
set(PLANET_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PLANET_WINE_RUN} ${PLANET_WINE_PREFIX})
