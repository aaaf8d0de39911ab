# How long a test may run before CTest stops it and fails it by name; every test
# sets one of these. A unit test takes milliseconds (the longest, the
# million-character parse, under a second in the sanitizer build); a test of the
# real program under Xvfb takes a few seconds.
set(PLANET_UNIT_TEST_TIMEOUT 10)
set(PLANET_END_TO_END_TIMEOUT 60)
# Listing a test program's tests at build time.
set(PLANET_DISCOVERY_TIMEOUT 30)
# Under a user-mode emulator (the arm64 cross build) a program runs about ten
# times slower; the million-character parse, the slowest unit test, takes some
# ten seconds there.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  math(EXPR PLANET_UNIT_TEST_TIMEOUT "${PLANET_UNIT_TEST_TIMEOUT} * 10")
  math(EXPR PLANET_DISCOVERY_TIMEOUT "${PLANET_DISCOVERY_TIMEOUT} * 4")
endif()

# Discovers the tests of the GoogleTest program `target`, each timed for its kind:
# a unit test, or with END_TO_END a test of the real program. ENVIRONMENT, when
# given, is one VAR=value for the tests (the discovery would split a list of them).
# TEST_PREFIX, TEST_FILTER and EXTRA_ARGS (the program's arguments for every test)
# are those of gtest_discover_tests.
function(planet_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "END_TO_END" "ENVIRONMENT;TEST_PREFIX;TEST_FILTER" "EXTRA_ARGS")
  set(timeout ${PLANET_UNIT_TEST_TIMEOUT})
  if(arg_END_TO_END)
    set(timeout ${PLANET_END_TO_END_TIMEOUT})
  endif()
  set(properties TIMEOUT ${timeout})
  if(arg_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${arg_ENVIRONMENT})
  endif()
  set(options "")
  foreach(option TEST_PREFIX TEST_FILTER)
    if(arg_${option})
      list(APPEND options ${option} ${arg_${option}})
    endif()
  endforeach()
  if(arg_EXTRA_ARGS)
    list(APPEND options EXTRA_ARGS ${arg_EXTRA_ARGS})
  endif()
  gtest_discover_tests(${target} ${options} PROPERTIES ${properties} DISCOVERY_TIMEOUT ${PLANET_DISCOVERY_TIMEOUT})
endfunction()
