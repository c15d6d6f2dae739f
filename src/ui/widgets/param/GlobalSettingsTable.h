#pragma once

#include <array>
#include <memory>

#include "ui/widgets/param/SettingControl.h"

namespace carvelle {
class PictureBook;
}

namespace GlobalSettings {

// The global-setting controls of carvelle::ParameterControls.
struct SettingControls {
  // One control per dump index, created by GlobalSettingsTable::ConstructMain
  // each time the parameter table is built and kept until quit; only the
  // settings the instrument has are defined (group 77), the others stay
  // empty and hidden.
  std::array<std::unique_ptr<SettingControl>, 101> controls;
};

}  // namespace GlobalSettings

// Builds the table of the instrument's global settings.
namespace GlobalSettingsTable {

// Creates a new control for every index 0..100 of `settings`.controls and
// defines the 27 settings the instrument has (group 77, NRPN numbers
// 4102..4145). Draws and sends nothing; leaves the received
// values alone. The controls paint from `pictures`. Called by the parameter
// controls each time the parameter table is built.
void ConstructMain(GlobalSettings::SettingControls& settings, carvelle::PictureBook& pictures);

// The dump index of the setting the instrument sends under `nrpn`, read
// from the same table, or -1 for a number no setting uses.
int ReceivedIndex(int nrpn);

// Empties `settings`.controls (for tests).
void Reset(GlobalSettings::SettingControls& settings);

}  // namespace GlobalSettingsTable
