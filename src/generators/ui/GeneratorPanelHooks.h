#pragma once

#include <functional>

#include "generators/GeneratParClass.h"
#include "model/ProgramViews.h"
#include "model/VerU_FunctionsModule.h"

class GenFilters_cont;

namespace carvelle {

// What the view switch needs of a generator panel (the morpher or the
// genetics panel): its one-time preparation and its settings file, kept
// in the generator object of the panel's exclusion filter. The panel's XY
// pad is not built yet: its place stays empty, GF_PADSET is kept as the
// file gave it, and the pad's layer-sync state is only remembered.
class GeneratorPanelHooks : public GeneratorViewHooks, public PadSyncView {
 public:
  GeneratorPanelHooks(GenFilters_cont& filter, int code, std::function<bool()> loaded,
                      std::function<void()> open_me);

  bool Loaded() const override { return loaded_(); }
  void OpenMe() override { open_me_(); }
  bool Pref_Loaded() const override;
  void SetPref_Loaded() override;
  bool File_Load_Instance() override;
  void ApplyLoadedSettings() override;
  void SaveSettings() override;
  void SetPadSync(bool on) override { pad_sync_ = on; }
  // PadSyncView.
  void SetValue(bool on) override { pad_sync_ = on; }
  bool PadSync() const { return pad_sync_; }

  // Writes the settings file; the reason when it failed. Nothing is
  // written before the first showing tried the file.
  Status SaveForQuit();

 private:
  GenFilters_cont& filter_;
  int code_;
  std::function<bool()> loaded_;
  std::function<void()> open_me_;
  bool pad_sync_ = false;
};

}  // namespace carvelle
