# The layer stack of src/, read from the bottom up. A file may include
# headers of its own layer and of the layers listed after "uses"; nothing
# else. Each layer is one folder.
#
# name | uses | folder (relative to SOURCE_DIR; one folder a layer)
#   format      the program format: constants, packing, message layouts
#   pictures    the pictures drawn by code
#   model       the program model, the parameter table, the edit buffer and
#               the sequencer data
#   io          the atomic writer, the settings and data files, every reader
#               and writer of a user file
#   resources   the data files shipped inside the program (built from the
#               table, read through io)
#   midi        the MIDI protocol and the transport
#   services    the Session and what the program keeps for its whole run:
#               banks, library, phantom banks, templates, generators,
#               transfers, settings
#   platform    the MIDI backends
#   ui/widgets  the shared controls, the parameter controls among them
#   ui/<area>   the windows of one area; one area never includes another
#   ui/app      the main window, the menus and the composition root
set(LAYERS
  "format|-|format"
  "pictures|format|pictures"
  "model|format pictures|model"
  "io|format pictures model|io"
  "resources|format pictures model io|resources"
  "midi|format pictures model|midi"
  "services|format pictures model io resources midi|services"
  "platform|format pictures model io resources midi|platform"
  "ui/widgets|format pictures model io resources midi services|ui/widgets"
  "ui/editor|format pictures model io resources midi services ui/widgets|ui/editor"
  "ui/banks|format pictures model io resources midi services ui/widgets|ui/banks"
  "ui/sequencer|format pictures model io resources midi services ui/widgets|ui/sequencer"
  "ui/generators|format pictures model io resources midi services ui/widgets|ui/generators"
  "ui/globals|format pictures model io resources midi services ui/widgets|ui/globals"
  "ui/templates|format pictures model io resources midi services ui/widgets|ui/templates"
  "ui/keyboard|format pictures model io resources midi services ui/widgets|ui/keyboard"
  "ui/midi|format pictures model io resources midi services ui/widgets|ui/midi"
  "ui/diagnostics|format pictures model io resources midi services ui/widgets|ui/diagnostics"
  "ui/app|format pictures model io resources midi services platform ui/widgets ui/editor ui/banks ui/sequencer ui/generators ui/globals ui/templates ui/keyboard ui/midi ui/diagnostics|ui/app"
)

# The table read once: LAYER_NAMES in order from the bottom, and for each
# name LAYER_USES_<name> (a list, empty for none) and LAYER_FOLDER_<name>.
set(LAYER_NAMES)
foreach(row IN LISTS LAYERS)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 uses)
  list(GET fields 2 folder)
  if(uses STREQUAL "-")
    set(uses "")
  endif()
  string(REPLACE " " ";" uses "${uses}")
  list(APPEND LAYER_NAMES ${name})
  set(LAYER_USES_${name} ${uses})
  set(LAYER_FOLDER_${name} ${folder})
endforeach()
