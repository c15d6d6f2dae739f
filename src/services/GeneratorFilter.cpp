/*
 * Turns clicks on the exclusion panel into excluded rows, checked group boxes and included layers,
 * all stored in the GeneratorEngine it is handed, so the filter keeps no copy of its own. The
 * user's steps write through the engine's setters, put the exempt rows back with SetExemptions
 * where rows were touched, and raise Changed last. SetParGrid, ExcludeParameters and MarkByCode
 * write without raising it; BoxClicked does so on behalf of ExcludeParameters. Mark, BoxValue and
 * LayerIncluded read the state back and answer false for an index out of range.
 */
#include "services/GeneratorFilter.h"

#include "model/EditBuffer.h"
#include "services/GeneratorEngine.h"

namespace {

// The second oscillator's own rows of the generator table: pitch, fine
// tune, shape, shape modulation, note reset and keyboard. The slop and
// sync rows belong to both oscillators and stay with box 120.
constexpr int kOscillator2Rows[] = {69, 71, 74, 75, 77, 79};

}  // namespace

// An index is a box's place in button_set_bytes, not in this array, and is unrelated to its group:
// index 0 switches group 18, index 18 switches group 16.
const std::array<GeneratorFilter::Box, 24>& GeneratorFilter::Boxes() {
  static const std::array<Box, 24> boxes = {{
      {110, 1, "INSTRUMENT 1", 85, false},
      {111, 2, "INSTRUMENT 2", 105, false},
      {120, 3, "OSCILLATOR 1", 125, false},
      {121, kOscillator2Group, "OSCILLATOR 2", 145, false},
      {0, 18, "MIXER", 165, true},
      {1, 4, "LOWPASS FILTER", 185, true},
      {2, 6, "ENVELOPE 3", 205, true},
      {3, 7, "ENVELOPE 4", 225, true},
      {4, 5, "AMPLIFIER", 245, true},
      {5, 8, "EFFECT 1", 265, true},
      {6, 9, "EFFECT 2", 285, true},
      {7, 10, "LFO 1", 305, true},
      {8, 11, "LFO 2", 325, true},
      {9, 12, "LFO 3", 345, true},
      {10, 13, "LFO 4", 365, true},
      {11, 14, "GLIDE", 385, true},
      {12, 15, "CLOCK", 405, true},
      {13, 19, "AB MODE", 425, true},
      {14, 20, "MISCELLANEOUS", 445, true},
      {15, 21, "UNISON", 465, true},
      {16, 22, "CONTROLS", 485, true},
      {17, 23, "MODULATION", 505, true},
      {18, kArpGroup, "ARP and SEQ", 525, false},
      {100, 100, "PROGRAM NAME", 568, false},
  }};
  return boxes;
}

const GeneratorFilter::Box* GeneratorFilter::FindBox(int index) {
  for (const Box& box : Boxes()) {
    if (box.index == index) return &box;
  }
  return nullptr;
}

GeneratorFilter::GeneratorFilter(GeneratorEngine& generator, const carvelle::EditBuffer& edit)
    : gen_(generator), edit_(edit) {}

int GeneratorFilter::RowCount() const { return gen_.last_row + 1; }

bool GeneratorFilter::Mark(int row) const {
  return row >= 0 && row < RowCount() && row < gen_.filter_bytes.size() &&
         gen_.filter_bytes.at(row) != 0;
}

bool GeneratorFilter::BoxValue(int index) const {
  return index >= 0 && index < gen_.button_set_bytes.size() && gen_.button_set_bytes.at(index) != 0;
}

bool GeneratorFilter::LayerIncluded(int layer) const {
  return layer >= 0 && layer < 2 && gen_.layers_included[layer];
}

std::vector<int> GeneratorFilter::RowsOfGroup(int group) const {
  std::vector<int> rows;
  if (group == kOscillator2Group) {
    // The table files these rows under another group number, so the search below would not find
    // them by 103.
    rows.assign(std::begin(kOscillator2Rows), std::end(kOscillator2Rows));
    return rows;
  }
  for (int r = 0; r < RowCount(); ++r) {
    if (gen_.row_groups[static_cast<size_t>(r)] == group) rows.push_back(r);
  }
  return rows;
}

void GeneratorFilter::SetParGrid() {
  gen_.SetLayerFilter(0, true);
  gen_.SetLayerFilter(1, true);
}

void GeneratorFilter::CellAction(int row, int column, bool mark) {
  if (row < 0 || row >= RowCount() || column != 1 || edit_.FollowingOutsideChange()) return;
  gen_.SetParFilter(row, mark);
  SetExemptions();
  RaiseChanged();
}

void GeneratorFilter::CellClick(int row, int column) {
  if (row < 0 || row >= RowCount() || column == 1) return;
  const bool was = Mark(row);
  gen_.SetParFilter(row, !was);
  // Runs before the comparison below, so an exempt row that was just cleared is marked again and
  // compares equal.
  SetExemptions();
  // A switched row changes what generation takes, as a click on its mark
  // does; an exempt row stays excluded and changes nothing.
  if (Mark(row) != was) RaiseChanged();
}

void GeneratorFilter::MouseUp() {
  if (SetExemptions()) RaiseChanged();
}

void GeneratorFilter::BoxClicked(int index, bool value) {
  const Box* box = FindBox(index);
  if (box == nullptr) return;
  ExcludeParameters(index, box->group, value);
  RaiseChanged();
}

void GeneratorFilter::ExcludeParameters(int index, int group, bool flag) {
  gen_.SetButFilter(index, flag);
  if (group == kArpGroup) gen_.SetParFilter(kSequencerRow, flag);
  for (int r : RowsOfGroup(group)) gen_.SetParFilter(r, flag);
  // Comes last because clearing a box may just have included exempt rows of its group.
  SetExemptions();
}

void GeneratorFilter::LayerClicked(int layer, bool value) {
  if (layer < 0 || layer > 1) return;
  gen_.SetLayerFilter(layer, value);
  RaiseChanged();
}

void GeneratorFilter::ResetAll() {
  for (int r = 0; r < RowCount(); ++r) gen_.SetParFilter(r, false);
  // Box indexes have gaps (18, then 100), so the clearing goes by the box list rather than by
  // counting.
  for (const Box& box : Boxes()) gen_.SetButFilter(box.index, false);
  SetExemptions();
  RaiseChanged();
}

bool GeneratorFilter::SetExemptions() {
  bool changed_any = false;
  for (int e : gen_.exempt_rows) {
    // Looks before the write below, which would hide that the mark was missing; the loop still
    // goes on to restore the remaining rows.
    if (!Mark(e)) changed_any = true;
    gen_.SetParFilter(e, true);
  }
  return changed_any;
}

void GeneratorFilter::MarkByCode(int row, bool mark) {
  // Exempt rows are not restored here, so a false mark on one lasts until SetExemptions next runs.
  if (row >= 0 && row < RowCount()) gen_.SetParFilter(row, mark);
}

void GeneratorFilter::RaiseChanged() { emit Changed(); }
