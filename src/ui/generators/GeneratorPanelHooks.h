#pragma once

#include "format/Status.h"
#include "services/GeneratorEngine.h"

class GeneratorFilterPanel;
class PadControl;

namespace carvelle {

// The settings file of a generator panel (the morpher or the genetics
// panel) as the view switch uses it: kept in the generator object of the
// panel's exclusion filter, together with the record of the panel's XY pad
// (pad_set_bytes). The file is read the first time the panel shows in a run
// and written each time it hides after that. The pad registers its own
// layer-sync box; the hooks only hand it the switch's value.
class GeneratorPanelHooks {
 public:
  GeneratorPanelHooks(GeneratorFilterPanel& filter, PadControl& pad, int code);

  // The panel has been placed to show: the first time in a run, reads the
  // settings file into the generator object and, when it could be read,
  // shows the loaded exclusions in the filter (LoadPref) and gives the pad
  // its loaded settings (LoadPad). A missing or short file is tried once
  // all the same. Then sets the pad's layer-sync box to `pad_sync` without
  // a click.
  void Shown(bool pad_sync);
  // The panel is being hidden: once the file has been tried, the pad's
  // current settings go into the generator object and the file is written
  // (a failed write keeps the old file; the quit step reports failures).
  void Hidden();
  // The pad's layer-sync check box, set without a click.
  void SetPadSync(bool on);

  // Writes the settings file with the pad's current record; the reason
  // when it failed. Nothing is written before the first showing tried the
  // file.
  Status SaveForQuit();

 private:
  // The pad's current preset into pad_set_bytes.
  void CollectPad();

  GeneratorFilterPanel& filter_;
  PadControl& pad_;
  int code_;
};

}  // namespace carvelle
