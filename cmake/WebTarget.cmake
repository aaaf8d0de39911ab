# The browser build (emscripten): its libraries are built inside the build tree at
# configure time by cross-dependencies.sh and found there. Its programs run under
# node (the toolchain's emulator): the tests read and write the machine's files
# directly and end with their exit code; the page, whose target sets
# PLANET_PAGE, does neither.
# The system's name in the tests that compare its build with the Linux build.
set(PLANET_TARGET_SYSTEM Browser)
include(${CMAKE_CURRENT_LIST_DIR}/CrossDependencies.cmake)
planet_cross_dependencies(web "browser build")
add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:PLANET_PAGE>>>:-sNODERAWFS=1;-sEXIT_RUNTIME=1>")
