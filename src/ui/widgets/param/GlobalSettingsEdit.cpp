#include "ui/widgets/param/GlobalSettingsEdit.h"

#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/Question.h"
#include "services/GlobalSettings.h"
#include "services/GlobalSettingsSignals.h"
#include "ui/widgets/param/GlobalSettingsTable.h"

namespace GlobalSettings {

namespace {

// The values the setting of `index` can take: its drawn control's range,
// any MIDI value while it has none.
int RangeMin(const SettingControl* control) { return control != nullptr ? control->min_value : 0; }
int RangeMax(const SettingControl* control) {
  return control != nullptr ? control->max_value : 127;
}

}  // namespace

void SendGlobalChange(SettingControl* control, carvelle::GlobalSettingsSignals& announcer,
                      const carvelle::EditBuffer& edit, carvelle::MidiOutput& output, int index,
                      int nrpn, int value, bool send) {
  const int min = RangeMin(control);
  const int max = RangeMax(control);
  // The instrument gets only values the setting can take.
  if (value > max) value = max;
  if (value < min) value = min;
  if (control != nullptr) control->SetValue(value);
  emit announcer.ValueChanged(index, value);
  if (edit.FollowingOutsideChange() || !send) return;
  output.SendNrpn(nrpn, value);
  // The message that moves the instrument to its new channel goes out on
  // the old one; only then does the editor follow.
  if (index == kChannelIndex) FollowChannel(output, value);
}

void ChooseGlobalChange(SettingControl* control, const carvelle::Questions& questions,
                        carvelle::GlobalSettingsSignals& announcer,
                        const carvelle::EditBuffer& edit, carvelle::MidiOutput& output, int index,
                        int kind, int nrpn) {
  const int value = MainMenuParameter(questions, kind, 0, 0, RangeMin(control), RangeMax(control));
  if (value < 0) return;  // dismissed: nothing changes
  SendGlobalChange(control, announcer, edit, output, index, nrpn, value, true);
}

}  // namespace GlobalSettings
