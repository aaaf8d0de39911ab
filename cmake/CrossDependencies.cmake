# planet_cross_dependencies(TARGET DESCRIPTION [ARGUMENT...]): builds a cross
# build's libraries inside the build tree at configure time, with
# cross-dependencies.sh TARGET (each step once; the arguments follow the
# toolchain), into build/<preset>/dependencies/prefix, where the build finds
# them. DESCRIPTION names the build in the message of a failure.
function(planet_cross_dependencies target description)
  set(dependencies ${PROJECT_BINARY_DIR}/dependencies)
  execute_process(
    COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cross-dependencies.sh ${target}
            ${dependencies} ${CMAKE_TOOLCHAIN_FILE} ${ARGN}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The ${description}'s libraries could not be built (see the lines above)")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${dependencies}/prefix)
  set(CMAKE_FIND_ROOT_PATH ${CMAKE_FIND_ROOT_PATH} PARENT_SCOPE)
endfunction()
