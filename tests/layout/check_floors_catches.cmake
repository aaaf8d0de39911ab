# The floor check itself: on a small tree with one uphill include, one include
# between two folders of the same floor, and one CMake file that changes another
# folder's target, it must fail and name each of them; on the same tree mended, pass.
#
#   cmake -DCHECK=<check_floors.cmake> -DWORK_DIR=<scratch folder> -P check_floors_catches.cmake
cmake_minimum_required(VERSION 3.25)

set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${tree}")
file(WRITE "${tree}/floors.md" "```floors\nlow\nhigh side\n```\n")
file(WRITE "${tree}/low/low.h" "#include \"high.h\"\n")
file(WRITE "${tree}/high/high.h" "#include \"low.h\"\n#include \"side.h\"\n")
file(WRITE "${tree}/side/side.h" "#include \"low.h\"\n")
file(WRITE "${tree}/low/CMakeLists.txt" "add_library(low STATIC low.cpp)\n")
file(WRITE "${tree}/high/CMakeLists.txt"
     "add_library(high STATIC high.cpp)\ntarget_link_libraries(high PRIVATE low)\n"
     "target_compile_options(low PRIVATE -O0)\n")

function(run_check out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DFLOORS=${tree}/floors.md
                          -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

run_check(result text)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with uphill includes:\n${text}")
endif()
foreach(expected
    "low/low.h (floor 0) includes \"high.h\" from high/ (floor 1)"
    "high/high.h (floor 1) includes \"side.h\" from side/ (floor 1)"
    "high/CMakeLists.txt changes the target low")
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${expected}\nIt said:\n${text}")
  endif()
endforeach()

file(WRITE "${tree}/low/low.h" "#pragma once\n")
file(WRITE "${tree}/high/high.h" "#include \"low.h\"\n")
file(WRITE "${tree}/high/CMakeLists.txt"
     "add_library(high STATIC high.cpp)\ntarget_link_libraries(high PRIVATE low)\n")
run_check(result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed a tree whose includes run downhill:\n${text}")
endif()
