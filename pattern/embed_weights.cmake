# cmake -DIN=FILE -DOUT=FILE.cpp -P embed_weights.cmake: the weights file as
# a byte array behind pattern::ShippedWeightsFile(); no IN, an empty one.
if(DEFINED IN AND EXISTS "${IN}")
  file(READ "${IN}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(body "alignas(8) constexpr unsigned char kFile[] = {${bytes}};\n} // namespace\n\nstd::span<const std::byte> ShippedWeightsFile() { return std::as_bytes(std::span(kFile)); }\n")
else()
  set(body "} // namespace\n\nstd::span<const std::byte> ShippedWeightsFile() { return {}; }\n")
endif()
file(WRITE "${OUT}.tmp" "// Generated from the shipped weights file by pattern/embed_weights.cmake.\n#include \"pattern/shipped_weights.h\"\n\nnamespace pattern {\nnamespace {\n${body}} // namespace pattern\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
