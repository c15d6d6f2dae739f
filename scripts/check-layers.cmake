# Fails when a source file includes a header of a layer above its own, or of
# a layer beside it.
#
#   cmake -DSOURCE_DIR=<src folder> -P check-layers.cmake
#
# Every file under SOURCE_DIR belongs to the layer whose folder holds it
# (scripts/layers.cmake). A file may include headers of its own layer and of
# the layers that layer uses; nothing else. A file in no layer's folder is an
# error too, so that a new folder gets a place in the stack.

include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check-layers: pass -DSOURCE_DIR=<folder>")
endif()

# The layer of a relative path: the row whose folder holds it, or "" when
# none does.
function(layer_of path out)
  set(best "")
  foreach(name IN LISTS LAYER_NAMES)
    string(FIND "${path}" "${LAYER_FOLDER_${name}}/" at)
    if(at EQUAL 0)
      set(best ${name})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(problems 0)
foreach(file IN LISTS files)
  layer_of("${file}" from)
  if(from STREQUAL "")
    message("${file}: belongs to no layer")
    math(EXPR problems "${problems} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS ${SOURCE_DIR}/${header})
      # A header beside the file ("moc" output, a generated file) stays in its layer.
      continue()
    endif()
    layer_of("${header}" to)
    if(to STREQUAL from OR to STREQUAL "")
      continue()
    endif()
    list(FIND LAYER_USES_${from} ${to} allowed)
    if(allowed EQUAL -1)
      message("${file}: includes ${header}, but layer '${from}' may not use layer '${to}'")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "check-layers: ${problems} include(s) run against the layer stack")
endif()
message(STATUS "check-layers: ${SOURCE_DIR} keeps to the layer stack")
