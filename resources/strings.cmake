# Embeds resources/strings.txt into plotvane_resources.
#
# Included from the top-level CMakeLists.txt, this file adds a build step that
# turns strings.txt into a C++ source holding its bytes; string_table.cpp
# parses them once at run time. The same file, run with `cmake -P`, is that
# build step, so the build needs nothing but CMake.

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT DEFINED STRINGS_INPUT OR NOT DEFINED STRINGS_OUTPUT)
    message(FATAL_ERROR "strings.cmake: STRINGS_INPUT and STRINGS_OUTPUT must be set")
  endif()
  file(READ "${STRINGS_INPUT}" hex_digits HEX)
  # Sixteen bytes per line, each as 0xHH; a final zero keeps the array
  # non-empty and is not counted in the size.
  string(REGEX REPLACE "(................................)" "\\1\n" hex_digits "${hex_digits}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," byte_list "${hex_digits}")
  file(WRITE "${STRINGS_OUTPUT}"
    "// Generated from resources/strings.txt by resources/strings.cmake. Do not edit.\n"
    "#include <cstddef>\n\n"
    "namespace plotvane {\n\n"
    "extern const unsigned char kEmbeddedStringData[] = {\n"
    "${byte_list}\n0x00};\n"
    "extern const std::size_t kEmbeddedStringDataSize = sizeof(kEmbeddedStringData) - 1;\n\n"
    "}  // namespace plotvane\n")
  return()
endif()

set(PLOTVANE_STRINGS_INPUT ${CMAKE_CURRENT_LIST_DIR}/strings.txt)
set(PLOTVANE_STRINGS_OUTPUT ${CMAKE_BINARY_DIR}/generated/string_data.cpp)
add_custom_command(
  OUTPUT ${PLOTVANE_STRINGS_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND}
          -DSTRINGS_INPUT=${PLOTVANE_STRINGS_INPUT}
          -DSTRINGS_OUTPUT=${PLOTVANE_STRINGS_OUTPUT}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${PLOTVANE_STRINGS_INPUT} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Embedding the string table"
  VERBATIM)
target_sources(plotvane_resources PRIVATE ${PLOTVANE_STRINGS_OUTPUT})
