#include "generators/ui/GeneratorPanelHooks.h"

#include "generators/ui/GenFilters_cont.h"
#include "generators/ui/PadControl.h"

namespace carvelle {

GeneratorPanelHooks::GeneratorPanelHooks(GenFilters_cont& filter, PadControl& pad, int code,
                                         std::function<bool()> loaded,
                                         std::function<void()> open_me)
    : filter_(filter),
      pad_(pad),
      code_(code),
      loaded_(std::move(loaded)),
      open_me_(std::move(open_me)) {}

bool GeneratorPanelHooks::Pref_Loaded() const { return filter_.GEN_OBJ().Pref_Loaded; }
void GeneratorPanelHooks::SetPref_Loaded() { filter_.GEN_OBJ().Pref_Loaded = true; }
bool GeneratorPanelHooks::File_Load_Instance() {
  return filter_.GEN_OBJ().File_Load_Instance(code_);
}

void GeneratorPanelHooks::ApplyLoadedSettings() {
  filter_.LoadPref();
  // A block that holds no record (a file from before the pad) selects
  // nothing: the pad keeps its preset.
  pad_.LoadPad(filter_.GEN_OBJ().GF_PADSET);
}

void GeneratorPanelHooks::SetPadSync(bool on) { pad_.SetValue(on); }

void GeneratorPanelHooks::CollectPad() { filter_.GEN_OBJ().GF_PADSET = pad_.SavePad(); }

void GeneratorPanelHooks::SaveSettings() {
  CollectPad();
  // A failed write keeps the old file; the quit step reports failures.
  (void)filter_.GEN_OBJ().File_Save_Instance(code_);
}

Status GeneratorPanelHooks::SaveForQuit() {
  if (!Pref_Loaded()) return Status::Ok();
  CollectPad();
  return filter_.GEN_OBJ().File_Save_Instance(code_);
}

}  // namespace carvelle
