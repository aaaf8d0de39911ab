# The floor check itself, on a small git-tracked tree of two floors (low; high and
# side) configured as a CMake project. It must fail, naming each, on an uphill
# include, an include between two folders of one floor, an include by a relative
# path, an include in angle brackets, an uphill link written over several lines,
# and a CMake file that changes another folder's target; on the same tree mended
# it must pass, though an untracked build folder in it holds an uphill include.
#
#   cmake -DCHECK=<check_floors.cmake> -DGRAPH_MODULE=<FloorGraph.cmake>
#         -DWORK_DIR=<scratch folder> -P check_floors_catches.cmake
cmake_minimum_required(VERSION 3.25)

set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${tree}")
file(WRITE "${tree}/floors.md" "```floors\nlow\nhigh side\n```\n")
file(WRITE "${tree}/CMakeLists.txt"
     "cmake_minimum_required(VERSION 3.25)\nproject(fixture LANGUAGES NONE)\n"
     "add_subdirectory(low)\nadd_subdirectory(high)\nadd_subdirectory(side)\n"
     "include(\"${GRAPH_MODULE}\")\nplanet_write_floor_graph(\${PROJECT_BINARY_DIR}/floor_graph.cmake)\n")
file(WRITE "${tree}/side/side.h" "#include \"low.h\"\n")
file(WRITE "${tree}/side/CMakeLists.txt" "add_library(side INTERFACE)\n")
# An untracked build folder whose header includes uphill: never read.
file(WRITE "${tree}/cmake-build-debug/generated/low_copy.h" "#include \"../../high/high.h\"\n")

function(write_broken)
  file(WRITE "${tree}/low/low.h" "#include \"high.h\"\n")
  file(WRITE "${tree}/low/relative.h" "#include \"../high/high.h\"\n")
  file(WRITE "${tree}/low/angled.h" "#include <high.h>\n")
  file(WRITE "${tree}/high/high.h" "#include \"low.h\"\n#include \"side.h\"\n")
  file(WRITE "${tree}/low/CMakeLists.txt"
       "add_library(low INTERFACE)\ntarget_link_libraries(\n  low\n  INTERFACE\n  high)\n")
  file(WRITE "${tree}/high/CMakeLists.txt"
       "add_library(high INTERFACE)\ntarget_link_libraries(high INTERFACE side)\n"
       "target_compile_options(\n  low INTERFACE -O0)\n")
endfunction()

function(write_mended)
  file(WRITE "${tree}/low/low.h" "#pragma once\n")
  file(WRITE "${tree}/low/relative.h" "#include \"./low.h\"\n")
  file(WRITE "${tree}/low/angled.h" "#include <vector>\n#include <low.h>\n")
  file(WRITE "${tree}/high/high.h" "#include \"low.h\"\n#include \"../low/relative.h\"\n")
  file(WRITE "${tree}/low/CMakeLists.txt" "add_library(low INTERFACE)\n")
  file(WRITE "${tree}/high/CMakeLists.txt"
       "add_library(high INTERFACE)\ntarget_link_libraries(\n  high\n  INTERFACE low)\n")
endfunction()

# Configures the tree, tracks its files but the build folders, and runs the check.
function(run_check out_result out_text)
  file(REMOVE_RECURSE "${tree}/cmake-build-debug/CMakeFiles")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${tree}" -B "${tree}/cmake-build-debug"
                  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the fixture does not configure:\n${log}")
  endif()
  file(REMOVE_RECURSE "${tree}/.git")
  execute_process(COMMAND git init -q "${tree}" RESULT_VARIABLE failed)
  execute_process(COMMAND git -C "${tree}" add floors.md CMakeLists.txt low high side
                  RESULT_VARIABLE added)
  if(NOT failed EQUAL 0 OR NOT added EQUAL 0)
    message(FATAL_ERROR "git cannot track the fixture")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DFLOORS=${tree}/floors.md
                          -DGRAPH=${tree}/cmake-build-debug/floor_graph.cmake -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

write_broken()
run_check(result text)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with uphill includes and links:\n${text}")
endif()
foreach(expected
    "low/low.h (floor 0) includes \"high.h\" from high/ (floor 1)"
    "high/high.h (floor 1) includes \"side.h\" from side/ (floor 1)"
    "low/relative.h (floor 0) includes \"../high/high.h\" from high/ (floor 1)"
    "low/angled.h (floor 0) includes <high.h> from high/ (floor 1)"
    "target low of low/ (floor 0) links high of high/ (floor 1)"
    "target high of high/ (floor 1) links side of side/ (floor 1)"
    "high/CMakeLists.txt changes the target low")
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${expected}\nIt said:\n${text}")
  endif()
endforeach()
string(FIND "${text}" "cmake-build-debug" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the check read the untracked build folder:\n${text}")
endif()

write_mended()
run_check(result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed a tree whose includes and links run downhill:\n${text}")
endif()
