# Builds the translations of po/ into plotvane_resources.
#
# Included from the top-level CMakeLists.txt, this file adds a build step that
# turns every po/LANGUAGE.po into bytes of a generated C++ source, with a
# table of the languages; resources/languages.cpp reads them once at run
# time. Nothing is read from a path when the program runs, so the
# WebAssembly build has every language too. Run with `cmake -P`, this file
# is that build step.

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT DEFINED PO_FOLDER OR NOT DEFINED PO_OUTPUT)
    message(FATAL_ERROR "translations.cmake: PO_FOLDER and PO_OUTPUT must be set")
  endif()
  file(GLOB po_files "${PO_FOLDER}/*.po")
  list(SORT po_files)
  set(arrays "")
  set(rows "")
  set(index 0)
  foreach(po ${po_files})
    get_filename_component(code "${po}" NAME_WE)
    file(READ "${po}" hex_digits HEX)
    string(REGEX REPLACE "(................................)" "\\1\n" hex_digits "${hex_digits}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," byte_list "${hex_digits}")
    string(APPEND arrays "const unsigned char kPo${index}[] = {\n${byte_list}\n0x00};\n\n")
    string(APPEND rows "    {\"${code}\", reinterpret_cast<const char*>(kPo${index}), sizeof(kPo${index}) - 1},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(WRITE "${PO_OUTPUT}.new"
    "// Generated from po/*.po by resources/translations.cmake. Do not edit.\n"
    "#include <cstddef>\n\n"
    "#include \"resources/languages.h\"\n\n"
    "namespace plotvane {\n\n"
    "namespace {\n\n${arrays}}  // namespace\n\n"
    "extern const EmbeddedTranslation kEmbeddedTranslations[] = {\n${rows}    {nullptr, nullptr, 0}};\n\n"
    "}  // namespace plotvane\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PO_OUTPUT}.new" "${PO_OUTPUT}")
  file(REMOVE "${PO_OUTPUT}.new")
  return()
endif()

set(PLOTVANE_PO_FOLDER ${CMAKE_CURRENT_LIST_DIR}/../po)
file(GLOB PLOTVANE_PO_FILES CONFIGURE_DEPENDS ${PLOTVANE_PO_FOLDER}/*.po)
set(PLOTVANE_PO_OUTPUT ${CMAKE_BINARY_DIR}/generated/translation_data.cpp)
add_custom_command(
  OUTPUT ${PLOTVANE_PO_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -DPO_FOLDER=${PLOTVANE_PO_FOLDER} -DPO_OUTPUT=${PLOTVANE_PO_OUTPUT}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${PLOTVANE_PO_FILES} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Building in the translations"
  VERBATIM)
target_sources(plotvane_resources PRIVATE ${PLOTVANE_PO_OUTPUT})
