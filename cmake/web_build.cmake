# The browser build (emcmake cmake, see `make web`): the core compiled to
# WebAssembly with the page of app/web around it. Included early by the
# top-level CMakeLists.txt; does nothing in an ordinary build.
if(NOT EMSCRIPTEN)
  return()
endif()

# Input errors leave the compiler by an exception: without these the first
# error would end the program.
string(APPEND CMAKE_CXX_FLAGS " -fexceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fexceptions")
# No windows of the desktop, no machine code, no PDF printer; the layers'
# own link programs are the native build's check.
set(PLOTVANE_GUI OFF CACHE BOOL "" FORCE)
set(PLOTVANE_LAYER_LINKS OFF CACHE BOOL "" FORCE)
