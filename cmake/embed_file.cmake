# Writes a C++ source holding the bytes of INPUT as `const unsigned char
# SYMBOL[]` and `const std::size_t SYMBOLSize`. Without INPUT the array is
# empty, and the loader simply finds nothing.
set(bytes "")
set(count 0)
if(DEFINED INPUT AND EXISTS "${INPUT}")
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR count "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
endif()
file(WRITE "${OUTPUT}"
  "#include <cstddef>\n"
  "extern const unsigned char ${SYMBOL}[];\n"
  "extern const std::size_t ${SYMBOL}Size;\n"
  "const unsigned char ${SYMBOL}[] = {${bytes} 0};\n"
  "const std::size_t ${SYMBOL}Size = ${count};\n")
