#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ProgramRecord;

namespace carvelle {

// One source selector of the patch maker as the rules see it: the program
// it names (bank 0..11, program 0..127) and its mark.
class PatchSelectorView {
 public:
  virtual ~PatchSelectorView() = default;
  virtual bool Selected() const = 0;
  virtual void SetSelected(bool selected) = 0;
  // Names program `program` of `bank`; with `raise` the selector reports
  // the change back (PatchMakerRules::Changed with `send`).
  virtual void SelectItem(int bank, int program, bool raise, bool send) = 0;
  virtual int Bank() const = 0;
  virtual int Program() const = 0;
};

// The rules of the patch maker: two columns (destination layer A and B) of
// twenty source selectors each, index 0 for the whole layer and 1..19 for
// one parameter group each. Marked selectors take the program layer that
// the user picks in the list; every pick copies into the edit buffer at
// once and one edit-buffer dump follows the last pick of a burst.
//
// In each column either the whole-layer selector is marked and no group
// selector is, or the whole-layer selector is unmarked.
class PatchMakerRules {
 public:
  static constexpr int kSelectors = 20;
  static constexpr int kByCategory = 21;
  using Entry = std::pair<int, int>;  // (bank, program)
  using Column = std::array<PatchSelectorView*, kSelectors>;

  // The parameter group of selector `index` (0 the whole layer).
  static int GroupType(int index);

  // `arm_send` starts the 200 ms send delay over; `stop_send` cancels it.
  PatchMakerRules(Column a, Column b, std::function<void()> arm_send, std::function<void()> stop_send);

  // The layer (0 A, 1 B) of the list entry last picked.
  int fromCurLayer = 0;

  // A click flipped the mark of selector `index` of `column`.
  void SelectChange(int column, int index);
  // Selector `index` of `column` names a new program: its part is copied
  // from layer fromCurLayer; a whole-layer copy moves the group selectors
  // of the column along (display only). With `send` (the user's own pick)
  // the change is recorded for undo (picks in a row are one step) and the
  // dump is armed.
  void Changed(int column, int index, bool send);
  // The user picked the upper (layer 0) or lower (1) half of `row`: the
  // selected selectors take it, recorded for undo as a pick.
  void SetPatchLayer(int layer, int row, const std::vector<Entry>& entries);
  // Copies part `group` (0 the whole layer) of layer `from_layer` of
  // `program` into layer `layer` of the edit buffer.
  static void MakePatchChange(int group, int layer, int from_layer, const ProgramRecord& program);

  // What the list shows after a bank or category button: its entries and
  // label. Nothing for an unknown source or a dismissed category menu
  // (`choose_category` answers -1).
  struct ListFill {
    std::vector<Entry> entries;
    QString label;
  };
  static std::optional<ListFill> PopulateList(int source, const std::function<int()>& choose_category);
  // The category menu of the library's names 0..29; the choice or -1.
  static int PopulateCatMenu();
  // Column texts of a list row: place, "A:", "B:", layer names.
  static QString Caption(int row, int column, const Entry& entry);

  // The delayed dump: the edit buffer to the instrument, shown everywhere.
  void TimerSendAction();
  bool SendPending() const { return send_pending_; }
  // Sends now when a dump is waiting.
  void FlushSend();
  // "WRITE": what was built goes out first, then the instrument is asked
  // for its edit buffer to write it into a slot.
  void Write();
  // "ADD TO LIBRARY": the edit buffer into the library under its own
  // category; a category the library lacks files it under 0.
  static bool AddToLibrary();

 private:
  PatchSelectorView* At(int column, int index) const;
  void ArmSend();

  std::array<Column, 2> columns_;
  std::function<void()> arm_send_;
  std::function<void()> stop_send_;
  bool send_pending_ = false;
};

}  // namespace carvelle
