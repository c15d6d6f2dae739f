/*
 * Translates the instrument's global settings from raw numbers into the texts the editor shows,
 * and takes in the dumps that carry them. SettingValueText picks a text by kind, and
 * MainMenuParameter builds its menu from those texts, taking an empty one as the end of the list.
 * MainDump copies the received bytes into the caller's ReceivedValues before it moves the send
 * channel and announces anything, so listeners find the new values already stored. No state is
 * kept here between calls.
 */
#include "services/GlobalSettings.h"

#include <initializer_list>
#include <iterator>

#include "format/ProgramFormat.h"
#include "model/MenuItem.h"
#include "model/MidiOutput.h"
#include "model/Question.h"
#include "services/GlobalSettingsSignals.h"

namespace GlobalSettings {

namespace {

// The instrument's alternative tunings, by the value of "Alt. Tunings".
// DO NOT REORDER: the instrument selects a tuning by its place here.
constexpr const char* kTunings[] = {
    "Equal Temperam.",  "HrmA1-60",         "HrmA-12T",         "Meantone",
    "1/4 Tone Equal Temp.", "19 Tone Equal Temp.", "31 Tone Equal Temp.", "Pythagorean C",
    "JI A7/5D",         "3-5 Latt A",       "3-7 Latt A",       "7 Lim Blk C",
    "Pel Slen B",       "JI Maj Yam",       "JI Min Yam",       "Well Temp. C",
    "Arabian C",        "12 of 19t ET",     "12 of 31mean",     "5 Lim Major C",
    "5 Lim Minor C",    "7 Lim Major C",    "Bulgarian Pipes",  "Pentatonic A",
    "Pentatonic Minor", "Whole Tone ET",    "Quarter Comma",    "Third Comma MT",
    "Sixth Comma MT",   "Harmonic 8-16",    "Subharmonic 8-16", "Chinese 4th cent",
    "Chinese Lu Scale", "Overtone Lydian",  "Septimal Minor",   "Septimal Major",
    "Dorian Diatonic",  "Duodenarium 12t",  "Dorian Enharm.",   "Emp Slendro",
    "Emp Tibetan",      "Erlangen Jl",      "Lydian Diatonic",  "Phrygian Diaton.",
    "Bagpipe G",        "Gam UdanMas",      "Hexany 1-3-5-7",   "Harm+SubHarm",
    "Slendro 5t",       "Pelog 7t",         "Indian Hindustan", "Indian Carnatic",
    "Indian Vina",      "Jl 7 Lim 12.1",    "Jl 7 Lim 12.2",    "Jl 7 Lim 12.3",
    "Jl 3+7 lim 17t",   "Mixolydian Diat.", "Meantone Comma",   "Neutral 3rd 17t",
    "Santur 16y",       "Stretched Oct.",   "Compressed Oct.",  "Tonic Stretch",
    "User Tuning"};
// Values 0 to 64 must each have a name; a dropped or added entry stops the build here.
static_assert(std::size(kTunings) == 65);

// Texts of the kinds that list their values from 0.
QString Listed(std::initializer_list<const char*> texts, int value) {
  if (value < 0 || value >= static_cast<int>(texts.size())) return {};
  return QString::fromLatin1(texts.begin()[value]);
}

// `last` is the highest value, not a count: with 7, values 0 to 7 read Curve 1 to Curve 8.
QString Curve(int value, int last) {
  if (value < 0 || value > last) return {};
  return QStringLiteral("Curve ") + QString::number(value + 1);
}

}  // namespace

QString MasterScale(int value) {
  // The result is never empty, so a menu of tunings ends only at its upper bound: 64 is User
  // Tuning, 65 would show as 65.
  if (value < 0 || value >= static_cast<int>(std::size(kTunings))) return QString::number(value);
  return QString::fromLatin1(kTunings[value]);
}

QString SettingValueText(int kind, int value) {
  switch (kind) {
    // Kinds 1 and 2 show a signed offset: raw 12 reads 0 under kind 1, raw 50 under kind 2. No
    // value gives an empty text, so only the caller's bounds limit their menus.
    case 1: return QString::number(value - 12);
    case 2: return QString::number(value - 50);
    case 3:
      if (value == 0) return QStringLiteral("All Channels");
      if (value >= 1 && value <= 16) return QStringLiteral("Channel ") + QString::number(value);
      return {};
    case 4: return Listed({"OFF", "Out Master", "Slave", "Slave Thru", "Slave No S/S"}, value);
    case 5: return Listed({"MIDI port", "USB"}, value);
    case 6:
    case 7: return Listed({"OFF", "CC", "NRPN"}, value);
    case 8: return Listed({"OFF", "ON"}, value);  // the switches: 1 is on
    case 9: return Listed({"MIDI", "USB"}, value);
    case 10: return Listed({"MIDI", "USB", "MIDI/USB"}, value);
    case 11: return Listed({"Relative", "PassThru", "Jump"}, value);
    case 12: return Listed({"Pedal", "Trigger", "Gate", "Gate+Trigger"}, value);
    case 13: return Listed({"Normal", "Reverse"}, value);
    case 16: return Listed({"Stereo", "Mono"}, value);
    case 17: return MasterScale(value);
    case 50: return Curve(value, 7);
    case 51: return Curve(value, 3);
    case 52: return Listed({"Arp Hold", "Sustain"}, value);
    case 53: return Listed({"Off", "Quantize"}, value);
    case 70: return Listed({"All Off", "Key/Wheels Off", "ON"}, value);
    case 71: return Listed({"Breath CC#2", "Foot CC#4", "Expr CC#11", "LPF Full", "LPF Half"}, value);
    default: return {};
  }
}

int MainMenuParameter(const carvelle::Questions& questions, int kind, int xOffset, int third,
                      int min, int max) {
  (void)third;
  carvelle::MenuItem menu;
  // Only values the setting can take are offered: a tuning menu would
  // otherwise run on with numbers past the last tuning.
  const int last = max < kValues ? max : kValues;
  for (int i = min < 0 ? 0 : min; i <= last; ++i) {
    const QString text = SettingValueText(kind, i);
    // Stops rather than skips: kind 8 with bounds 0 to 5 offers just OFF and ON.
    if (text.isEmpty()) break;
    menu.AddItem(text, i);
  }
  return questions.PopUpMenu(menu, xOffset);
}

void FollowChannel(carvelle::MidiOutput& output, int value) {
  if (value < 0 || value > 16) return;
  // Send channels count from 0: value 3 gives 2, while 0 and 1 both give 0.
  output.SetSendChannel(value != 0 ? value - 1 : 0);
}

void MainDump(ReceivedValues& received, carvelle::GlobalSettingsSignals& announcer,
              carvelle::MidiOutput& output, const QByteArray& message) {
  constexpr qsizetype kHeader = 4;  // F0 01 30 0F
  qsizetype end = message.size();
  // The length test keeps an empty message from being read at index -1 and a header byte from
  // being taken for the terminator. The cast matters where char is signed, as F7 would otherwise
  // compare as negative.
  if (end > kHeader && static_cast<uint8_t>(message[end - 1]) == carvelle::kSysexEnd) --end;
  // A full dump of 106 bytes gives 105 - 4 = 101; a message shorter than the header gives a
  // negative count, which skips the loop and the channel step.
  qsizetype count = end - kHeader;
  if (count > kValues) count = kValues;  // values past the last index are not the settings'
  std::array<int, kValues>& values = received.values;
  for (qsizetype i = 0; i < count; ++i) {
    values[static_cast<size_t>(i)] = static_cast<uint8_t>(message[kHeader + i]);
  }
  // Without this test a short dump would apply the channel left from an earlier one.
  if (count > kChannelIndex) {
    const int channel = values[kChannelIndex];
    FollowChannel(output, channel);
    emit announcer.ChannelFollowed(channel);
  }
  // Sent on every call, even when no value arrived.
  emit announcer.ValuesReceived();
}

}  // namespace GlobalSettings
