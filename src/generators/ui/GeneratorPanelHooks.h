#pragma once

#include <functional>

#include "generators/GeneratParClass.h"
#include "model/ProgramViews.h"
#include "model/VerU_FunctionsModule.h"

class GenFilters_cont;
class PadControl;

namespace carvelle {

// What the view switch needs of a generator panel (the morpher or the
// genetics panel): its one-time preparation and its settings file, kept
// in the generator object of the panel's exclusion filter, together with
// the record of the panel's XY pad (GF_PADSET). The pad registers its own
// layer-sync box; the hooks only hand it the switch's value.
class GeneratorPanelHooks : public GeneratorViewHooks {
 public:
  GeneratorPanelHooks(GenFilters_cont& filter, PadControl& pad, int code,
                      std::function<bool()> loaded, std::function<void()> open_me);

  bool Loaded() const override { return loaded_(); }
  void OpenMe() override { open_me_(); }
  bool Pref_Loaded() const override;
  void SetPref_Loaded() override;
  bool File_Load_Instance() override;
  void ApplyLoadedSettings() override;
  void SaveSettings() override;
  void SetPadSync(bool on) override;

  // Writes the settings file with the pad's current record; the reason
  // when it failed. Nothing is written before the first showing tried the
  // file.
  Status SaveForQuit();

 private:
  // The pad's current preset into GF_PADSET.
  void CollectPad();

  GenFilters_cont& filter_;
  PadControl& pad_;
  int code_;
  std::function<bool()> loaded_;
  std::function<void()> open_me_;
};

}  // namespace carvelle
