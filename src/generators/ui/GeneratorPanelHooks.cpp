#include "generators/ui/GeneratorPanelHooks.h"

#include "generators/ui/GenFilters_cont.h"

namespace carvelle {

GeneratorPanelHooks::GeneratorPanelHooks(GenFilters_cont& filter, int code,
                                         std::function<bool()> loaded,
                                         std::function<void()> open_me)
    : filter_(filter), code_(code), loaded_(std::move(loaded)), open_me_(std::move(open_me)) {}

bool GeneratorPanelHooks::Pref_Loaded() const { return filter_.GEN_OBJ().Pref_Loaded; }
void GeneratorPanelHooks::SetPref_Loaded() { filter_.GEN_OBJ().Pref_Loaded = true; }
bool GeneratorPanelHooks::File_Load_Instance() {
  return filter_.GEN_OBJ().File_Load_Instance(code_);
}
void GeneratorPanelHooks::ApplyLoadedSettings() { filter_.LoadPref(); }

void GeneratorPanelHooks::SaveSettings() {
  // A failed write keeps the old file; the quit step reports failures.
  (void)filter_.GEN_OBJ().File_Save_Instance(code_);
}

Status GeneratorPanelHooks::SaveForQuit() {
  if (!Pref_Loaded()) return Status::Ok();
  return filter_.GEN_OBJ().File_Save_Instance(code_);
}

}  // namespace carvelle
