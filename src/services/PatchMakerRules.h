#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "model/Question.h"

class ProgramLibrary;
class ProgramRecord;
namespace EditorMemory {
class ProgramBanks;
}

namespace carvelle {

class EditBuffer;
class EditBufferRequests;

// The rules of the patch maker: two columns (destination layer A and B) of
// twenty source selectors each, index 0 for the whole layer and 1..19 for
// one parameter group each. Marked selectors take the program layer that
// the user picks in the list; every pick copies into the edit buffer at
// once and one edit-buffer dump follows the last pick of a burst.
//
// In each column either the whole-layer selector is marked and no group
// selector is, or the whole-layer selector is unmarked.
//
// The rules keep every selector's mark and program; the window's
// selectors show them and follow SelectorChanged. The window owns the
// rules; not copied.
class PatchMakerRules : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSelectors = 20;
  static constexpr int kByCategory = 21;
  static constexpr int kSendDelayMs = 200;
  using Entry = std::pair<int, int>;  // (bank, program)

  // One source selector: its mark and the program it names (bank 0..11,
  // program 0..127).
  struct Selector {
    bool marked = false;
    int bank = 0;
    int program = 0;
  };

  // The parameter group of selector `index` (0 the whole layer).
  static int GroupType(int index);

  // Picks copy from the stored `banks` into the program of the edit buffer
  // `edit`; both must outlive this object.
  PatchMakerRules(const EditorMemory::ProgramBanks& banks, EditBuffer& edit);

  // The layer (0 A, 1 B) of the list entry last picked.
  int from_current_layer = 0;

  // REQUIRES: column 0..1, index 0..kSelectors-1
  const Selector& At(int column, int index) const;

  // The user set the mark of selector `index` of `column` to `marked`;
  // the marks of its column that exclude it go off.
  void SetMarked(int column, int index, bool marked);
  // Selector `index` of `column` was made to name program `program` of
  // `bank` (a wheel step, with `send`): Changed follows.
  void Pick(int column, int index, int bank, int program, bool send);
  // Selector `index` of `column` names a new program: its part is copied
  // from layer from_current_layer; a whole-layer copy moves the group selectors
  // of the column along (display only). With `send` (the user's own pick)
  // the change is recorded for undo (picks in a row are one step) and the
  // dump is armed.
  void Changed(int column, int index, bool send);
  // The user picked the upper (layer 0) or lower (1) half of `row`: the
  // selected selectors take it, recorded for undo as a pick.
  void SetPatchLayer(int layer, int row, const std::vector<Entry>& entries);
  // Copies part `group` (0 the whole layer) of layer `from_layer` of
  // `program` into layer `layer` of the edit buffer.
  void MakePatchChange(int group, int layer, int from_layer, const ProgramRecord& program);

  // What the list shows after a bank or category button: its entries and
  // label. Nothing for an unknown source or a dismissed category menu
  // (`category` -1).
  struct ListFill {
    std::vector<Entry> entries;
    QString label;
  };
  // `category` is the one chosen for kByCategory (-1: none), whose
  // programs are looked up in `banks`, labelled with its name in `library`;
  // other sources ignore all three.
  static std::optional<ListFill> PopulateList(const EditorMemory::ProgramBanks& banks,
                                              const ProgramLibrary& library, int source,
                                              int category = -1);
  // The category menu of the names 0..29 of `library`; the choice or -1.
  static int PopulateCatMenu(const carvelle::Questions& questions, const ProgramLibrary& library);
  // Column texts of a list row: place, "A:", "B:", the layer names of the
  // entry's program in `banks`.
  static QString Caption(const EditorMemory::ProgramBanks& banks, int row, int column,
                         const Entry& entry);

  // The delayed dump: the edit buffer to the instrument, shown everywhere.
  // SendTimer's action: a pick starts it over (kSendDelayMs, one shot).
  void SendTimerAction();
  QTimer& SendTimer() { return send_timer_; }
  bool SendPending() const { return send_pending_; }
  // Sends now when a dump is waiting.
  void FlushSend();
  // "WRITE": what was built goes out first, then the instrument is asked
  // for its edit buffer to write it into a slot, through `requests` (while
  // it is not connected the write dialog opens on the editor's at once).
  void Write(EditBufferRequests& requests);
  // "ADD TO LIBRARY": the edit buffer into `library` under its own
  // category; a category the library lacks files it under 0.
  bool AddToLibrary(ProgramLibrary& library);

 signals:
  // Selector `index` of `column` has a new mark or program.
  void SelectorChanged(int column, int index);

 private:
  static bool Valid(int column, int index);
  Selector& Mutable(int column, int index);
  void SetSelector(int column, int index, const Selector& selector);
  void ArmSend();

  const EditorMemory::ProgramBanks& banks_;
  EditBuffer& edit_;
  std::array<std::array<Selector, kSelectors>, 2> selectors_{};
  QTimer send_timer_;
  bool send_pending_ = false;
};

}  // namespace carvelle
