#pragma once

#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"

namespace carvelle {

// What the file layer keeps for one session: the editor's preferences and
// the data files loaded so far. Its default member initialisers are the
// start-up state. The Session owns one; the file layer's functions are
// handed it, or the part they use.
struct IoState {
  EditorPreferences::Preferences preferences;
  ResourceFiles::Files resource_files;
};

}  // namespace carvelle
