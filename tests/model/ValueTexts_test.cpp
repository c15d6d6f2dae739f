#include "model/ValueTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"

namespace {

struct TextCase {
  int kind;
  int value;
  const char* text;  // "" where the kind has no text for the value
};

// For each list: first entry, last entry, first index without a text, and
// the entries whose blanks or spelling are easy to get wrong.
const TextCase kTextCases[] = {
    // Plain numbers, including the effect parameters that share the format.
    {0, 0, "0"}, {0, -1, "-1"}, {0, 4095, "4095"}, {421, 7, "7"}, {433, 255, "255"},
    // Offsets from a centre: minus sign kept, plus sign added, "0" at the centre.
    {21, 0, "-127"}, {21, 126, "-1"}, {21, 127, "0"}, {21, 128, "+1"}, {21, 254, "+127"},
    {22, 0, "-50"}, {22, 50, "0"}, {22, 100, "+50"},
    {23, 0, "-64"}, {23, 64, "0"}, {23, 127, "+63"},
    {117, 0, "-82"}, {117, 82, "0"}, {117, 164, "+82"},
    // Other computed formats.
    {6, 120, "120 bpm"}, {6, 30, "30 bpm"},
    {25, 0, "S: 127 P: 0"}, {25, 100, "S: 27 P: 100"},
    {214, 0, "1"}, {214, 999, "1000"},
    {4, 0, "0"}, {4, 3, "3"}, {4, 4, ""},
    {121, 0, "OFF"}, {121, 1, "ON"}, {121, 7, "ON"}, {121, -1, "ON"},
    // Pan: the left side keeps its minus sign.
    {217, 0, "-64 L"}, {217, 63, "-1 L"}, {217, 64, "CNT"}, {217, 65, "1 R"}, {217, 127, "63 R"},
    // Note names: octave n / 12, and two octaves lower.
    {13, 0, "C0"}, {13, 60, "C5"}, {13, 100, "E8"}, {13, 120, "C10"}, {13, 127, "G10"},
    {83, 0, "C-2"}, {83, 12, "C-1"}, {83, 60, "C3"}, {83, 120, "C8"}, {83, 127, "G8"},
    {83, -1, ""},
    {113, 0, "C-2"}, {113, 60, "C3"}, {113, 120, "C8"},
    // Sample groups: factory, user 1..8, purchased.
    {341, 0, "F"}, {341, 1, "U1"}, {341, 8, "U8"}, {341, 9, "P1"}, {341, 40, "P32"},
    // Small lists of the dispatch itself.
    {3, 0, "1 Octave"}, {3, 2, "3 Octaves"}, {3, 3, ""},
    {12, 0, "ON"}, {12, 1, "OFF"}, {12, 2, ""}, {12, -1, ""},
    {26, 0, "Flt 1"}, {26, 2, " F1 + F2"}, {26, 3, "Osc Split"}, {26, 4, ""},
    {27, 0, "Long"}, {27, 1, "Short"}, {27, 2, ""},
    {30, 0, "Forward"}, {30, 1, "Reverse"}, {30, 2, ""},
    {31, 0, "16 x 16"}, {31, 1, "32 x 8"}, {31, 2, ""},
    {81, 0, "Gated Seq"}, {81, 1, "Poly Seq"}, {81, 2, ""},
    {84, 0, "Normal"}, {84, 1, "Split A|B"}, {84, 2, "Stack A+B"}, {84, 3, ""},
    {116, 0, "0 dB "}, {116, 3, "+9 dB"}, {116, 4, ""},
    {213, 0, "Regular"}, {213, 5, "Sync+FwdPlay"}, {213, 6, ""},
    // Destinations and sources.
    {7, 0, "Off"}, {7, 29, "Cutoff"}, {7, 50, "LPF VCA Amt"}, {7, 92, "FX2 Param 3"},
    {7, 93, ""}, {7, -1, ""},
    {77, 52, "Env 4 Amt"}, {77, 53, "Seq Slew"}, {77, 54, ""}, {77, -1, ""},
    {17, 0, "Off"}, {17, 28, "DC Offset"}, {17, 29, ""},
    // Oscillator, LFO and glide lists.
    {14, 0, "Off"}, {14, 26, "Super Shrll"}, {14, 28, "SuperBuzzz"}, {14, 32, "Violet Noise"},
    {14, 33, ""},
    {15, 0, "Tines"}, {15, 11, "Meh"}, {15, 12, ""},
    {16, 0, "OFF"}, {16, 1, "1 Semitones"}, {16, 11, "11 Semitones"}, {16, 12, "1 Octave"},
    {16, 13, ""},
    {11, 0, "Triangle"}, {11, 2, "Rev. Saw"}, {11, 4, "Random"}, {11, 5, ""},
    {9, 0, "FixRate"}, {9, 3, "FixTime A"}, {9, 4, ""},
    // Tempo-synchronised lists, trailing blanks included.
    {10, 0, "32 Steps"}, {10, 5, "3 Steps "}, {10, 14, "1/8 Step"}, {10, 15, "1/16 Step"},
    {10, 16, ""},
    {216, 0, "1/16 Step"}, {216, 10, "3 Steps"}, {216, 14, "16 Step"}, {216, 15, "32 Steps"},
    {216, 16, ""},
    {8, 0, "64th"}, {8, 8, "Dotted 1/4."}, {8, 11, "Whole"}, {8, 12, ""},
    {85, 0, "16th"}, {85, 10, "Whole"}, {85, 11, ""},
    {5, 0, "Half Note"}, {5, 2, "1/8 "}, {5, 6, "1/16 "}, {5, 10, "32nd "},
    {5, 12, "64th Triplet"}, {5, 13, ""},
    // Effect, voice, arpeggiator and sequencer lists.
    {420, 0, "OFF"}, {420, 8, "RING MODULATION"}, {420, 13, "SUPER PLATE"}, {420, 14, ""},
    {430, 0, "OFF"}, {430, 13, "SUPER PLATE"}, {430, 14, ""}, {430, -1, ""},
    {2, 0, "Up"}, {2, 2, "Up + Down"}, {2, 4, "Assign"}, {2, 5, ""},
    {19, 0, "Low Note"}, {19, 3, "Paraphonic"}, {19, 4, ""},
    {32, 0, "Low"}, {32, 5, "Last Retrig"}, {32, 6, ""},
    {24, 0, "Keyboard"}, {24, 5, "CV 4"}, {24, 6, ""},
    {28, 0, "Normal"}, {28, 2, "Play Once"}, {28, 3, ""},
    {29, 0, "Sequencer"}, {29, 6, "CV 4"}, {29, 7, ""},
    {78, 0, "Alternate"}, {78, 1, "Fixed"}, {78, 2, ""},
    {79, 0, "Normal"}, {79, 3, "No Gate/Rst"}, {79, 4, "Key Step"}, {79, 5, ""},
    // Kinds without texts.
    {1, 0, ""}, {18, 5, ""}, {33, 0, ""}, {99, 0, ""}, {-1, 0, ""},
};

TEST(ValueTexts, EveryKindGivesItsTextLetterForLetter) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", value " << c.value);
    EXPECT_EQ(ProgramParameters::ValueText(*table, c.kind, c.value), QString::fromLatin1(c.text));
  }
}

TEST(ValueTexts, ShortAndLongDestinationTextsAgreeOnlyWhereTheyShould) {
  EXPECT_EQ(ProgramParameters::DestinationLongText(0), "Off");
  EXPECT_EQ(ProgramParameters::DestinationLongText(29), "LPF Cutoff");
  EXPECT_EQ(ProgramParameters::DestinationLongText(55), "Amp Envelope Attack");
  EXPECT_EQ(ProgramParameters::DestinationLongText(92), "FX2 Parameter 3");
  EXPECT_EQ(ProgramParameters::DestinationLongText(93), "");
  EXPECT_EQ(ProgramParameters::DestinationLongText(-1), "");
  int same = 0;
  for (int d = 0; d <= 92; ++d) {
    SCOPED_TRACE(d);
    ASSERT_FALSE(ProgramParameters::DestinationText(d).isEmpty());
    ASSERT_FALSE(ProgramParameters::DestinationLongText(d).isEmpty());
    if (ProgramParameters::DestinationText(d) == ProgramParameters::DestinationLongText(d)) ++same;
  }
  EXPECT_EQ(same, 8);  // 0, 34..38, 85 and 86
}

TEST(ValueTexts, ThreeLetterEffectNamesFollowTheEffectTypes) {
  const char* const kNames[] = {"OFF", "DLY", "BBD", "CHO", "FLG", "PHR", "HPF",
                                "DST", "RGM", "RSR", "SRB", "RRB", "HRB", "SPL"};
  for (int type = 0; type < 14; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(ProgramParameters::SmallFxText(type), QString::fromLatin1(kNames[type]));
    EXPECT_EQ(ProgramParameters::Fx1TypeText(type), ProgramParameters::Fx2TypeText(type));
  }
  EXPECT_EQ(ProgramParameters::SmallFxText(14), "");
  EXPECT_EQ(ProgramParameters::SmallFxText(-1), "");
}

// The unison texts follow the voice count that the instrument reported,
// kept in the fixture's own table.
class UnisonTexts : public testing::Test {
 protected:
  void SetVoiceCount(int voices) { table_->param_defs[124].max_value = voices; }
  QString ValueText(int kind, int value) const {
    return ProgramParameters::ValueText(*table_, kind, value);
  }

  const std::unique_ptr<ProgramParameters::ParameterTable> table_ =
      std::make_unique<ProgramParameters::ParameterTable>();
};

TEST_F(UnisonTexts, EightVoicesEndWithChordAtEight) {
  SetVoiceCount(8);
  EXPECT_EQ(ValueText(20, 0), "1 Voice");
  EXPECT_EQ(ValueText(20, 1), "2 Voices");
  EXPECT_EQ(ValueText(20, 7), "8 Voices");
  EXPECT_EQ(ValueText(20, 8), "Chord");
  EXPECT_EQ(ValueText(20, 9), "");
  EXPECT_EQ(ValueText(20, 16), "");
}

TEST_F(UnisonTexts, SixteenVoicesAlsoBeforeTheInstrumentReported) {
  for (int voices : {16, 0}) {
    SCOPED_TRACE(voices);
    SetVoiceCount(voices);
    EXPECT_EQ(ValueText(20, 8), "9 Voices");
    EXPECT_EQ(ValueText(20, 15), "16 Voices");
    EXPECT_EQ(ValueText(20, 16), "Chord");
    EXPECT_EQ(ValueText(20, 17), "");
    EXPECT_EQ(ValueText(20, -1), "");
  }
}

TEST_F(UnisonTexts, NoTableYetCountsAsSixteenVoices) {
  table_->param_defs[124] = carvelle::ParamDef{};
  EXPECT_EQ(ValueText(20, 16), "Chord");
}

}  // namespace

namespace {

// Every value a parameter of the table can take has a text to show. The
// exceptions are by design: the hidden sample SELECT and CATEGORY controls
// (0..255 and 0..16) borrow the six key-mode texts as placeholders, and the
// "16 VOICES" switch reaches 2, which its on/off texts do not name.
TEST(ValueTexts, EveryValueOfEveryParameterHasAText) {
  carvelle::EditBuffer announcer;
  ProgramParameters::BuildParameterTable(announcer);
  const ProgramParameters::ParameterTable& table = announcer.parameters();
  int checked = 0;
  for (int n = 0; n < carvelle::kParameterCount; ++n) {
    const carvelle::ParamDef* control = &table.param_defs[static_cast<size_t>(n)];
    const int a = n % carvelle::kLayerParameterCount;
    const bool placeholder = a == 35 || a == 36 || a == 100 || a == 101;
    for (int value = control->min_value; value <= control->max_value; ++value) {
      if (placeholder && value > 5) break;
      if (a == 408 && value == 2) break;
      ASSERT_FALSE(ProgramParameters::ValueText(table, control->text_kind, value).isEmpty())
          << "parameter " << n << " \"" << control->caption_text.toStdString() << "\" kind "
          << control->text_kind << " value " << value;
      ++checked;
    }
  }
  EXPECT_GT(checked, 4096);
}

}  // namespace
