# Compile options every target of the project links: warnings, and the sanitizers when asked.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
if(PLANET_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(PLANET_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# Coverage feedback for the fuzzers from a library they read through, not only
# from the fuzz target itself; the sanitizer runtimes of the programs that link the
# library provide the hooks. Nothing without the fuzzers.
function(planet_fuzzer_coverage target)
  if(PLANET_BUILD_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
