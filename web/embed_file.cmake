# cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DNAME=kName -P embed_file.cmake: writes the
# bytes of INPUT as the array NAME and its size NAME + "Size", for a program that
# carries the file inside it.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.new "// Written by the build from ${INPUT}.\n#include <cstddef>\n#include <cstdint>\n\nextern const std::uint8_t ${NAME}[] = {\n${bytes}};\nextern const std::size_t ${NAME}Size = ${size};\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
