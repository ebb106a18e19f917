# Turns a data file into a C++ source holding its bytes as a constant array, so the
# library carries the overlay's font and bitmaps without reading files at run time.
#
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=symbol [-DPAD=n] -P embed.cmake
#
# defines `const unsigned char symbol[]` (the file, then PAD zero bytes) and
# `const std::size_t symbolSize` (the whole block, padding included).
if(NOT INPUT OR NOT OUTPUT OR NOT NAME)
  message(FATAL_ERROR "embed.cmake needs INPUT, OUTPUT and NAME")
endif()
if(NOT PAD)
  set(PAD 0)
endif()

file(READ "${INPUT}" hex HEX)
if(PAD GREATER 0)
  string(REPEAT "00" ${PAD} padding)
  string(APPEND hex "${padding}")
endif()
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
if(size EQUAL 0)
  message(FATAL_ERROR "embed.cmake: ${INPUT} is empty")
endif()

string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteenBytes)
string(REGEX REPLACE "(${sixteenBytes})" "\\1\n" bytes "${bytes}")
get_filename_component(inputName "${INPUT}" NAME)

file(WRITE "${OUTPUT}"
"// Bytes of ${inputName}, written at build time by embed.cmake; do not edit.
#include <cstddef>

extern const unsigned char ${NAME}[${size}];
extern const std::size_t ${NAME}Size;

const unsigned char ${NAME}[${size}] = {
${bytes}
};
const std::size_t ${NAME}Size = ${size};
")
