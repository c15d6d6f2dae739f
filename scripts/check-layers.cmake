# Fails when a source file includes a header of a layer above its own.
#
#   cmake -DSOURCE_DIR=<src folder> -P check-layers.cmake
#
# Every file under SOURCE_DIR belongs to the first layer below whose pattern
# matches its path (relative to SOURCE_DIR). A file may include headers of
# its own layer and of the layers listed after "uses"; nothing else. The
# table reads from the bottom of the stack up. A file no pattern matches is
# an error too, so that a new folder gets a place in the stack.

# name | uses | path patterns (regular expressions, ','-separated)
#   format    the program format: constants, packing, message layouts
#   support   the pictures drawn by code
#   table     the parameter table and the outgoing MIDI interface the model
#             owns
#   model     the program model, the edit buffer and the sequencer data
#   io        the atomic writer, the settings and data files, every reader
#             and writer of a user file
#   data      the data files shipped inside the program (built from the
#             table, read through io)
#   midi      the MIDI protocol and the transport
#   services  the Session and what the program keeps for its whole run:
#             banks, library, phantom banks, templates, generators,
#             transfers, settings
#   controls  the parameter controls
#   platform  the MIDI backends
#   gui       windows, widgets and the program's start
# The sequencer's model files sit in sequencer/ beside its windows in
# sequencer/ui/, so the gui row names that folder on its own and the longer
# pattern wins.
set(LAYERS
  "format|-|^format/,^model/ModuleState\\.,^pictures/KeyboardLayouts\\.h$"
  "support|format|^pictures/"
  "table|format support|^model/CategoryNames\\.,^model/ParamDef\\.h$,^model/MidiOutput\\.,^model/VerU_Module\\.,^model/VerU_Par_Module\\.,^model/BasicProgramA\\."
  "model|format support table|^model/,^sequencer/"
  "io|format support table model|^io/"
  "data|format support table model io|^resources/DefaultResources\\.,^resources/FactoryPrograms\\.,^resources/generator/"
  "midi|format support table model|^midi/[^/]+$"
  "services|format support table model io data midi|^services/"
  "controls|format support table model io data midi services|^controls/param/"
  "platform|format support table model io data midi|^midi/backends/"
  "gui|format support table model io data midi services controls platform|^app/,^controls/,^[a-z]+/ui/,^sequencer/ui/,^editor/,^keyboard/,^diagnostics/,^main\\.cpp$"
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check-layers: pass -DSOURCE_DIR=<folder>")
endif()

set(layer_names)
foreach(row IN LISTS LAYERS)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 uses)
  list(GET fields 2 patterns)
  string(REPLACE " " ";" uses "${uses}")
  string(REPLACE "," ";" patterns "${patterns}")
  list(APPEND layer_names ${name})
  set(uses_${name} ${uses})
endforeach()

# The layer of a relative path: the one whose matching pattern is longest
# (a file named on its own beats its folder), or "" when none matches.
function(layer_of path out)
  set(best "")
  set(best_length 0)
  foreach(row IN LISTS LAYERS)
    string(FIND "${row}" "|" first)
    string(SUBSTRING "${row}" 0 ${first} name)
    string(REGEX REPLACE "^[^|]*\\|[^|]*\\|" "" patterns "${row}")
    string(REPLACE "," ";" patterns "${patterns}")
    foreach(pattern IN LISTS patterns)
      string(LENGTH "${pattern}" length)
      if(path MATCHES "${pattern}" AND length GREATER best_length)
        set(best ${name})
        set(best_length ${length})
      endif()
    endforeach()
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
    list(FIND uses_${from} ${to} allowed)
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
