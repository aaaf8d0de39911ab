# The browser build (emscripten): its libraries are built inside the build tree at
# configure time by cross-dependencies.sh and found there. Its programs run under
# node (the toolchain's emulator): the tests read and write the machine's files
# directly and end with their exit code; the page, whose target sets
# PLANET_PAGE, does neither.
# The system's name in the tests that compare its build with the Linux build.
set(PLANET_TARGET_SYSTEM Browser)
set(PLANET_WEB_DEPENDENCIES ${PROJECT_BINARY_DIR}/dependencies)
execute_process(
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cross-dependencies.sh web
          ${PLANET_WEB_DEPENDENCIES} ${CMAKE_TOOLCHAIN_FILE}
  RESULT_VARIABLE dependencies_result)
if(NOT dependencies_result EQUAL 0)
  message(FATAL_ERROR "The browser build's libraries could not be built (see the lines above)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${PLANET_WEB_DEPENDENCIES}/prefix)
add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:PLANET_PAGE>>>:-sNODERAWFS=1;-sEXIT_RUNTIME=1>")
