# Shows that the layer check refuses every include the layer table forbids,
# and lets every include it allows pass.
#
#   cmake -DCHECK=<scripts/check-layers.cmake> -DWORK=<scratch folder> -P PlantEveryForbiddenInclude.cmake
#
# For each ordered pair of layers where the first may not use the second, a
# scratch tree gets one file in the first layer's folder that includes a
# header in the second's, and the check must fail naming that pair. Then one
# tree holds an include for every allowed pair, and the check must pass.

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "pass -DCHECK=<check-layers.cmake> -DWORK=<scratch folder>")
endif()
get_filename_component(scripts "${CHECK}" DIRECTORY)
include(${scripts}/layers.cmake)

file(REMOVE_RECURSE ${WORK})
set(allowed_tree ${WORK}/allowed)
set(forbidden 0)
set(missed)
foreach(from IN LISTS LAYER_NAMES)
  foreach(to IN LISTS LAYER_NAMES)
    if(from STREQUAL to)
      continue()
    endif()
    list(FIND LAYER_USES_${from} ${to} allowed)
    if(NOT allowed EQUAL -1)
      string(MAKE_C_IDENTIFIER "${from}_uses_${to}" unit)
      file(WRITE ${allowed_tree}/${LAYER_FOLDER_${to}}/${unit}.h "#pragma once\n")
      file(WRITE ${allowed_tree}/${LAYER_FOLDER_${from}}/${unit}.cpp "#include \"${LAYER_FOLDER_${to}}/${unit}.h\"\n")
      continue()
    endif()
    set(tree ${WORK}/forbidden_${forbidden})
    file(WRITE ${tree}/${LAYER_FOLDER_${to}}/Planted.h "#pragma once\n")
    file(WRITE ${tree}/${LAYER_FOLDER_${from}}/Planted.cpp "#include \"${LAYER_FOLDER_${to}}/Planted.h\"\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(FIND "${output}" "may not use layer '${to}'" named)
    if(result EQUAL 0 OR named EQUAL -1)
      list(APPEND missed "${from} -> ${to}")
    endif()
    file(REMOVE_RECURSE ${tree})
    math(EXPR forbidden "${forbidden} + 1")
  endforeach()
endforeach()

if(missed)
  string(REPLACE ";" "\n  " missed "${missed}")
  message(FATAL_ERROR "The layer check let these forbidden includes pass:\n  ${missed}")
endif()
if(forbidden EQUAL 0)
  message(FATAL_ERROR "The layer table forbids nothing")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${allowed_tree} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The layer check refused an allowed include:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "The layer check refused all ${forbidden} forbidden pairs of layers and passed every allowed one")
