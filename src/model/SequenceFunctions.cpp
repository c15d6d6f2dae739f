/*
 * Turns a name from the function or riff list into an operation on the chosen tracks of one layer.
 * ApplyFunction maps the name to a PolySequencer call and checks that a track is chosen; only then
 * does it enter BulkEdit, where the tracks are worked through, and last it moves the range for the
 * two shifts. ApplyRiff takes the same path with an interval list from MakeChord. Names are
 * compared as exact text, so the lists and the comparisons have to agree.
 */
#include "model/SequenceFunctions.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <random>

#include "format/SeqStepLayout.h"
#include "model/EditBuffer.h"
#include "model/PolySequencer.h"

namespace SequenceFunctions {

namespace {

bool AnyTrackChosen(const PolySequencer& model) {
  for (int track = 0; track < SeqStepLayout::kTracks; ++track) {
    if (model.function_tracks[static_cast<size_t>(track)]) return true;
  }
  return false;
}

// Runs `apply` on every chosen track between one undo step taken before
// and one dump sent after.
void OnChosenTracks(PolySequencer& model, carvelle::EditCommand command, const QString& undo_text,
                    const std::function<void(int track)>& apply) {
  model.edit().program().BulkEdit(command, undo_text, [&] {
    for (int track = 0; track < SeqStepLayout::kTracks; ++track) {
      if (model.function_tracks[static_cast<size_t>(track)]) apply(track);
    }
  });
}

}  // namespace

std::vector<int> MakeChord(const QString& name) {
  struct Entry {
    const char* name;
    int count;
    // Only the first `count` values are used; the rest are zero fill. Without the count, "Basic"
    // would give 0 4 0 0 0 0 instead of 0 4.
    std::array<int, 5> appended;
  };
  static constexpr std::array<Entry, 11> kTable = {{
      {"Basic", 1, {4}},
      {"Major", 2, {4, 7}},
      {"Minor", 2, {3, 7}},
      {"Major(2)", 4, {7, 12, 16, 19}},
      {"Minor(2)", 4, {7, 12, 15, 19}},
      {"Major 7", 3, {4, 7, 10}},
      {"Minor 7", 3, {3, 7, 10}},
      {"Major 7 (2)", 5, {7, 10, 12, 16, 19}},
      {"Minor 7 (2)", 5, {7, 10, 12, 15, 19}},
      {"Roll Up", 4, {1, 2, 3, 4}},
      {"Roll Down", 4, {-1, -2, -3, -4}},
  }};
  std::vector<int> list = {0};
  for (const Entry& entry : kTable) {
    if (name == QLatin1String(entry.name)) {
      list.insert(list.end(), entry.appended.begin(), entry.appended.begin() + entry.count);
      return list;
    }
  }
  if (name == QLatin1String("Transpose Up")) return {1};
  if (name == QLatin1String("Transpose Down")) return {-1};
  return list;
}

std::vector<int> RandomizeSteps(int count, int range, std::mt19937* seeded) {
  const int half = range / 2;
  std::vector<int> list = {0};
  if (count < 0) return list;
  std::mt19937 fresh;
  if (seeded == nullptr) fresh.seed(std::random_device{}());
  std::mt19937& generator = seeded != nullptr ? *seeded : fresh;
  // The distribution needs a lower bound no greater than its upper one, which abs ensures for a
  // negative range too. A range of 12 draws from -6..6.
  std::uniform_int_distribution<int> draw(-std::abs(half), std::abs(half));
  // Runs count + 1 times: a count of 3 adds four numbers to the leading 0, five in all.
  for (int i = 0; i <= count; ++i) list.push_back(draw(generator));
  return list;
}

namespace {

template <size_t N>
std::vector<QString> Texts(const std::array<const char*, N>& entries) {
  std::vector<QString> texts;
  texts.reserve(N);
  for (const char* entry : entries) texts.push_back(QString::fromLatin1(entry));
  return texts;
}

}  // namespace

// Each entry has to match a comparison in ApplyFunction letter for letter; a name without one
// makes that return false.
std::vector<QString> FunctionNames() {
  static constexpr std::array<const char*, 10> kNames = {
      "Reset Track", "Transpose Up", "Transpose Dn", "Transpose Oct. Up", "Transpose Oct. Dn",
      "Randomize",   "Shift Left",   "Shift Right",  "Cycle Left",        "Cycle Right"};
  return Texts(kNames);
}

// Each entry has to be spelled as in MakeChord's table, since an unknown name yields just [0].
std::vector<QString> RiffNames() {
  static constexpr std::array<const char*, 11> kNames = {
      "Basic",   "Major",       "Minor",       "Major(2)", "Minor(2)", "Major 7",
      "Minor 7", "Major 7 (2)", "Minor 7 (2)", "Roll Up",  "Roll Down"};
  return Texts(kNames);
}

bool ApplyFunction(EditorMemory::SequencerModel& sequencer, int layer, const QString& name,
                   std::mt19937* seeded) {
  PolySequencer* model = sequencer.poly_sequencer.get();
  if (model == nullptr) return false;
  // Tested before the chosen tracks, so a right move from step 63 counts as processed even with no
  // track chosen.
  const bool from_last_step = model->function_start == SeqStepLayout::kSteps - 1;
  if ((name == QLatin1String("Cycle Right") || name == QLatin1String("Shift Right")) && from_last_step) return true;

  std::function<void(int)> apply;
  if (name == QLatin1String("Transpose Up")) {
    apply = [&](int t) { model->PsApplyTranspose(layer, t, 1); };
  } else if (name == QLatin1String("Transpose Dn")) {
    apply = [&](int t) { model->PsApplyTranspose(layer, t, -1); };
  } else if (name == QLatin1String("Transpose Oct. Up")) {
    apply = [&](int t) { model->PsApplyTranspose(layer, t, 12); };
  } else if (name == QLatin1String("Transpose Oct. Dn")) {
    apply = [&](int t) { model->PsApplyTranspose(layer, t, -12); };
  } else if (name == QLatin1String("Randomize")) {
    // A list of its own for every track.
    apply = [&](int t) {
      // Steps 4..7 pass a count of 3 and get five entries, one for each step and one over.
      model->PsApplySteps(layer, t,
                          RandomizeSteps(model->function_end - model->function_start, 12, seeded));
    };
  } else if (name == QLatin1String("Cycle Left") || name == QLatin1String("Shift Left")) {
    // Both names move the notes alike; Shift Left differs in moving the range afterwards.
    apply = [&](int t) { model->PsApplyCycleLeft(layer, t); };
  } else if (name == QLatin1String("Cycle Right")) {
    apply = [&](int t) { model->PsApplyCycleRight(layer, t); };
  } else if (name == QLatin1String("Shift Right")) {
    apply = [&](int t) { model->PsApplyShiftRight(layer, t); };
  } else if (name == QLatin1String("Reset Track")) {
    apply = [&](int t) { model->PsApplyResetTrack(layer, t, sequencer.piano_roll.get()); };
  }
  // An unknown name leaves `apply` empty. Returning here avoids an undo step and a dump for an
  // edit that touches no track.
  if (!apply || !AnyTrackChosen(*model)) return false;

  OnChosenTracks(*model, carvelle::EditCommand::kSequencerFunction, name, apply);
  // Each bound is read just before its own call.
  if (name == QLatin1String("Shift Left")) {
    // With a range of 4..7 this asks for a start of 3 and then an end of 6, so that the range
    // follows the moved notes.
    model->FunSetRangeL(layer, model->function_start - 1);
    model->FunSetRangeR(layer, model->function_end - 1);
  } else if (name == QLatin1String("Shift Right")) {
    model->FunSetRangeL(layer, model->function_start + 1);
    model->FunSetRangeR(layer, model->function_end + 1);
  }
  return true;
}

bool ApplyRiff(EditorMemory::SequencerModel& sequencer, int layer, const QString& name) {
  PolySequencer* model = sequencer.poly_sequencer.get();
  if (model == nullptr || !AnyTrackChosen(*model)) return false;
  // Worked out once and shared by the tracks, unlike the lists of "Randomize". An unknown name
  // still runs, with [0].
  const std::vector<int> intervals = MakeChord(name);
  OnChosenTracks(*model, carvelle::EditCommand::kRiffs, QString(),
                 [&](int t) { model->PsApplyRiffSeqence(layer, t, intervals); });
  return true;
}

}  // namespace SequenceFunctions
