/*
 * Moves one generator panel's settings between its file, the generator object and the pad: the
 * first Shown reads the file, and Hidden and SaveForQuit write it back once that attempt has been
 * made.
 */
#include "ui/generators/GeneratorPanelHooks.h"

#include "ui/generators/GeneratorFilterPanel.h"
#include "ui/generators/PadControl.h"

namespace carvelle {

GeneratorPanelHooks::GeneratorPanelHooks(GeneratorFilterPanel& filter, PadControl& pad, int code)
    : filter_(filter), pad_(pad), code_(code) {}

void GeneratorPanelHooks::Shown(bool pad_sync) {
  GeneratorEngine& generator = filter_.Engine();
  if (!generator.preferences_loaded) {
    if (generator.FileLoadInstance(code_)) {
      filter_.LoadPref();
      // A block that holds no record (a file from before the pad) selects
      // nothing: the pad keeps its preset.
      pad_.LoadPad(generator.pad_set_bytes);
    }
    // Set even after a failed load: a missing file is then not tried again, and the two saves are
    // allowed to write one.
    generator.preferences_loaded = true;
  }
  SetPadSync(pad_sync);
}

void GeneratorPanelHooks::SetPadSync(bool on) { pad_.SetValue(on); }

void GeneratorPanelHooks::CollectPad() { filter_.Engine().pad_set_bytes = pad_.SavePad(); }

void GeneratorPanelHooks::Hidden() {
  if (!filter_.Engine().preferences_loaded) return;
  CollectPad();
  (void)filter_.Engine().FileSaveInstance(code_);
}

Status GeneratorPanelHooks::SaveForQuit() {
  if (!filter_.Engine().preferences_loaded) return Status::Ok();
  CollectPad();
  return filter_.Engine().FileSaveInstance(code_);
}

}  // namespace carvelle
