#pragma once

#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"
#include "io/SysexExport.h"

namespace carvelle {

// What the file layer keeps for one session: the editor's preferences, the
// queue of program dumps an export writes, and the data files loaded so
// far. Its default member initialisers are the start-up state. The Session
// owns one; the file layer's functions are handed it, or the part they use.
struct IoState {
  EditorPreferences::Preferences preferences;
  SysexExport::ExportQueue export_queue;
  ResourceFiles::Files resource_files;
};

}  // namespace carvelle
