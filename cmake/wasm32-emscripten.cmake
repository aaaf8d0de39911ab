# Build for the browser (WebAssembly, wasm32) with Debian's emscripten, whose long
# double is the 128-bit format: the software extended type is used. Programs are
# JavaScript with the wasm inside (-sSINGLE_FILE), run under node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Debian's emscripten runs its JavaScript tools with the machine's node, which
# finds Debian's node modules only through NODE_PATH where it is not Debian's own.
set(PLANET_NODE_PATH /usr/share/nodejs)
if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" MATCHES "(^|:)/usr/share/nodejs(:|$)")
  set(PLANET_NODE_PATH "$ENV{NODE_PATH}:/usr/share/nodejs")
elseif(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
  set(PLANET_NODE_PATH "$ENV{NODE_PATH}")
endif()
set(ENV{NODE_PATH} ${PLANET_NODE_PATH})
foreach(language C CXX)
  set(CMAKE_${language}_COMPILER_LAUNCHER env NODE_PATH=${PLANET_NODE_PATH})
  set(CMAKE_${language}_LINKER_LAUNCHER env NODE_PATH=${PLANET_NODE_PATH})
endforeach()
# C++ exceptions are caught (emscripten's default only lets them through), memory
# grows as needed, and the wasm is inside the JavaScript, which also runs from
# file:// and under node without fetching a second file.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
# Its C++ library lacks std::bit_cast, which the compat header adds.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -include ${CMAKE_CURRENT_LIST_DIR}/emscripten-libcxx-compat.h")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1")
