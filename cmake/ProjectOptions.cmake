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
