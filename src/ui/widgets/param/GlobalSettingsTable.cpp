#include "ui/widgets/param/GlobalSettingsTable.h"

#include <QString>

#include "format/ProgramFormat.h"

namespace GlobalSettingsTable {

namespace {

constexpr int kGlobalGroup = 77;

// The instrument's own NRPN for the sustain pedal's polarity: the free
// number between Filter Pedal Mode (4122) and Seq Pedal Mode (4124). It
// must differ from Seq Pedal Mode's, or an edit of one would change the
// other on the instrument.
constexpr int kSustainPolarityNrpn = 4123;

struct Row {
  int index;
  const char* caption;
  int left, top, width, height;
  int min, max;
  int kind;
  int text;
  int nrpn;
};

// DO NOT CHANGE the NRPN numbers: the instrument sends and receives the
// settings under them. Captions are shown as written (colons included).
constexpr Row kSettings[] = {
    {0, "Coarse", 30, 60, 64, 65, 0, 24, 3, 1, 4140},
    {1, "Fine", 100, 60, 64, 65, 0, 100, 3, 2, 4141},
    {2, "MIDI Channel:", 330, 50, 100, 24, 0, 16, 0, 3, carvelle::kNrpnMidiChannel},
    {16, "Multi Mode", 350, 106, 40, 24, 0, 1, 1, 8, 4119},
    {17, "Local Control", 330, 78, 100, 24, 0, 2, 0, 70, 4107},
    {25, "Alt. Tunings", 560, 50, 140, 24, 0, 64, 0, 17, 4116},
    {30, "B Outputs", 580, 106, 100, 24, 0, 1, 1, 8, 4121},
    {18, "Mono / Stereo", 560, 78, 100, 24, 0, 1, 0, 16, 4108},
    {29, "ScreenSaver", 840, 106, 40, 24, 0, 1, 1, 8, 4120},
    {3, "MIDI Clock Mode", 130, 148, 100, 32, 0, 4, 0, 4, 4143},
    {4, "MIDI Clock Cable", 130, 182, 100, 32, 0, 1, 0, 5, 4144},
    {5, "MIDI Param Send", 130, 216, 100, 32, 0, 2, 0, 6, 4145},
    {6, "MIDI Param Recv", 130, 250, 100, 32, 0, 2, 0, 7, 4102},
    {7, "MIDI Controller Enable", 380, 148, 40, 32, 0, 1, 1, 8, 4103},
    {10, "MIDI Program Enable", 380, 182, 40, 32, 0, 1, 1, 8, 4118},
    {15, "MIDI Program Send", 380, 216, 40, 32, 0, 1, 1, 8, 4117},
    {32, "MIDI Arp+Seq Send", 380, 250, 40, 32, 0, 1, 1, 8, 4128},
    {31, "Arp Sync To Beat", 360, 284, 100, 32, 0, 1, 0, 53, 4127},
    {8, "MIDI SysEx Cable", 130, 284, 100, 32, 0, 1, 0, 9, 4104},
    {9, "MIDI Out Select", 130, 318, 100, 32, 0, 2, 0, 10, 4105},
    {28, "Velocity Curve", 560, 148, 100, 32, 0, 7, 0, 50, 4113},
    {27, "Pressure Curve", 560, 182, 100, 32, 0, 3, 0, 51, 4114},
    {19, "Pot Mode:", 560, 216, 100, 32, 0, 2, 0, 11, 4109},
    {20, "Filter Pedal Mode", 820, 148, 100, 32, 0, 4, 0, 71, 4122},
    {22, "Seq Pedal Mode", 820, 182, 100, 32, 0, 3, 0, 12, 4124},
    {23, "Sustain Polarity", 820, 216, 100, 32, 0, 1, 0, 13, kSustainPolarityNrpn},
    {24, "Sustain Arp", 820, 250, 100, 32, 0, 1, 0, 52, 4125},
};

}  // namespace

void ConstructMain(GlobalSettings::SettingControls& settings, carvelle::PictureBook& pictures) {
  auto& controls = settings.controls;
  for (auto& control : controls) {
    control = std::make_unique<SettingControl>();
    control->pictures = &pictures;
  }
  for (const Row& r : kSettings) {
    controls[r.index]->InitializeMe(r.index, kGlobalGroup, QString::fromLatin1(r.caption), r.left, r.top,
                                    r.width, r.height, r.min, r.max, r.kind, r.text, r.nrpn);
  }
}

int ReceivedIndex(int nrpn) {
  for (const Row& r : kSettings) {
    if (r.nrpn == nrpn) return r.index;
  }
  return -1;
}

void Reset(GlobalSettings::SettingControls& settings) {
  for (auto& control : settings.controls) control.reset();
}

}  // namespace GlobalSettingsTable
