# Embeds the catalog of texts, resources/texts.txt, into plotvane_resources.
#
# Included from the top-level CMakeLists.txt, this file adds a build step that
# turns texts.txt into a C++ source holding its bytes; text_catalog.cpp
# parses them once at run time. The same file, run with `cmake -P`, is that
# build step, so the build needs nothing but CMake.

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT DEFINED TEXTS_INPUT OR NOT DEFINED TEXTS_OUTPUT)
    message(FATAL_ERROR "texts.cmake: TEXTS_INPUT and TEXTS_OUTPUT must be set")
  endif()
  file(READ "${TEXTS_INPUT}" hex_digits HEX)
  # Sixteen bytes per line, each as 0xHH; a final zero keeps the array
  # non-empty and is not counted in the size.
  string(REGEX REPLACE "(................................)" "\\1\n" hex_digits "${hex_digits}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," byte_list "${hex_digits}")
  file(WRITE "${TEXTS_OUTPUT}"
    "// Generated from resources/texts.txt by resources/texts.cmake. Do not edit.\n"
    "#include <cstddef>\n\n"
    "namespace plotvane {\n\n"
    "extern const unsigned char kEmbeddedTextData[] = {\n"
    "${byte_list}\n0x00};\n"
    "extern const std::size_t kEmbeddedTextDataSize = sizeof(kEmbeddedTextData) - 1;\n\n"
    "}  // namespace plotvane\n")
  return()
endif()

set(PLOTVANE_TEXTS_INPUT ${CMAKE_CURRENT_LIST_DIR}/texts.txt)
set(PLOTVANE_TEXTS_OUTPUT ${CMAKE_BINARY_DIR}/generated/text_data.cpp)
add_custom_command(
  OUTPUT ${PLOTVANE_TEXTS_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND}
          -DTEXTS_INPUT=${PLOTVANE_TEXTS_INPUT}
          -DTEXTS_OUTPUT=${PLOTVANE_TEXTS_OUTPUT}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${PLOTVANE_TEXTS_INPUT} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Embedding the catalog of texts"
  VERBATIM)
target_sources(plotvane_resources PRIVATE ${PLOTVANE_TEXTS_OUTPUT})
