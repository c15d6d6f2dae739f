#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

class GeneratorEngine;
namespace carvelle {
class EditBuffer;
}

// The rules of the parameter exclusion filter, kept apart from its panel:
// which generator rows, groups and layers take part in generation. The
// marks the panel shows are the generator object's own bytes (a row's E
// mark is its filter_bytes byte, a group box its button_set_bytes byte, a layer box
// its layers_included flag), so writes made here never come back as the user's
// clicks. Every user change ends in one Changed signal, sent only after
// the exempt rows have been excluded again, so a host that rebuilds a
// morph or breeds on Changed never sees an exempt row taking part.
class GeneratorFilter : public QObject {
  Q_OBJECT

 public:
  // A group check box: its index in the panel's box array, the group of
  // generator rows it switches, its caption and its top on the panel.
  struct Box {
    int index;
    int group;
    const char* caption;
    int top;
    // The caption is read from the group-name table at every paint.
    bool caption_from_group_name;
  };
  // The 24 boxes, top to bottom.
  static const std::array<Box, 24>& Boxes();

  // The group number box 121 ("OSCILLATOR 2") carries: the second
  // oscillator's own rows, which the table files under the oscillators'
  // group 3 together with the first oscillator's.
  static constexpr int kOscillator2Group = 103;
  // The arpeggiator group, which also switches the sequencer's one row.
  static constexpr int kArpGroup = 16;
  static constexpr int kSequencerRow = 183;
  static constexpr int kLastBox = 121;

  // The marks are not taken while `edit` (the edit buffer) follows a change
  // from outside the editor; both must outlive the filter.
  GeneratorFilter(GeneratorEngine& generator, const carvelle::EditBuffer& edit);

  GeneratorEngine& Generator() { return gen_; }
  int RowCount() const;
  // The E mark of a row (the row is excluded); false for a row out of range.
  bool Mark(int row) const;
  bool BoxValue(int index) const;
  bool LayerIncluded(int layer) const;
  // The rows a group number switches, ascending.
  std::vector<int> RowsOfGroup(int group) const;
  // The box with this index, or nullptr.
  static const Box* FindBox(int index);

  // ---- Steps of the panel ----
  // Fills the list and includes both layers (no event).
  void SetParGrid();
  // The user switched the E mark of `row` in `column` to `mark`. Nothing
  // for a negative row, another column, or while the edit buffer
  // follows a change from outside the editor.
  void CellAction(int row, int column, bool mark);
  // A click on the number or the name of a row switches it. Nothing for
  // row -1 or the E column.
  void CellClick(int row, int column);
  // The end of any click in the list: exempt rows excluded again.
  void MouseUp();
  // The user set box `index` to `value`.
  void BoxClicked(int index, bool value);
  // Stores the box and sets every row of its group to `flag`.
  void ExcludeParameters(int index, int group, bool flag);
  // The user switched the layer box `layer` to `value`.
  void LayerClicked(int layer, bool value);
  // "Reset All": every row included, every group box cleared, the exempt
  // rows excluded again; the layers stay.
  void ResetAll();
  // Every exempt row excluded; true when one was not.
  bool SetExemptions();
  // Marks written by code (the morpher's own exclusions): stored without
  // an event.
  void MarkByCode(int row, bool mark);

 signals:
  // Sent after each change made through the user, once per call.
  void Changed();

 private:
  void RaiseChanged();

  GeneratorEngine& gen_;
  const carvelle::EditBuffer& edit_;
};
