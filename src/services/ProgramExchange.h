#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/MidiOutput.h"
#include "model/Offspring.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"

class UndoHistory;

namespace carvelle {
class BankListSignals;
}

// The pair of bank slot_list that program lists name with gestures (a source A
// and a target B), the exchange of their programs, and the drag state that
// the program lists and grids share (SlotExchange); the rows the program
// lists and grids show.
namespace ProgramExchange {

// The program drag in flight: its text ("Obj_Bank"), the picture of the
// dragged row and the rectangle it was made with.
struct DragItem {
  QString text;
  QImage image;
  QRect rect;
};

// The text of a program drag item.
inline constexpr const char* kProgramDragText = "Obj_Bank";

// The exchange pair: source slot A and target slot B (bank 0..11, slot
// 0..127; a negative bank or slot names no slot), and the guard on incoming
// messages an exchange starts.
struct ExchangePair {
  int64_t exchange_bank_a = -1;
  int64_t exchange_slot_a = 0;
  int64_t exchange_bank_b = -1;
  int64_t exchange_slot_b = 0;
  // While set, the next complete incoming SysEx message is dropped.
  bool exchanging = false;
  // Copies of A's and B's programs taken at the start of the last exchange.
  ProgramRecord exchange_program_a;
  ProgramRecord exchange_program_b;
};

// The program drag the program lists and grids share.
struct ProgramDrag {
  // A program drag started since the last press in a program list or grid.
  bool program_drag_armed = false;
  // The drag started as a replace drag.
  bool drag_replaces = false;
  // The program drag in flight, or none.
  std::optional<DragItem> drag_item;
};

// Writes one program into a bank slot of the instrument and stores it.
// Unset (the default), exchanges write with ProgramMessages::WriteOrStoreProgram,
// which writes user and factory banks only and tells the bank lists through
// the exchange's BankListSignals. Tests install their own.
using ProgramWriter = std::function<void(const ProgramRecord& program, int bank, int slot)>;

// Started after an exchange (and started over by the next): a one-shot
// timer of kGuardMs whose tick, SlotExchange::GuardTimerAction, clears
// exchanging.
inline constexpr int kGuardMs = 500;

// The exchange pair the program lists and grids name with gestures, the
// program drag they share, the writer an exchange writes through and the
// guard timer it starts. The Session owns the one of the program's run
// (Session::exchange()) and hands it to the program lists and grids, the
// bank slots' menu, the phantom banks' drop and the SysEx receive path.
// Not copied.
class SlotExchange {
 public:
  SlotExchange();
  SlotExchange(const SlotExchange&) = delete;
  SlotExchange& operator=(const SlotExchange&) = delete;

  ExchangePair& pair() { return pair_; }
  const ExchangePair& pair() const { return pair_; }
  ProgramDrag& drag() { return drag_; }

  // Stores A (no check).
  void SetSourceA(int64_t bank, int64_t slot);
  // Stores B (no check).
  void SetSourceB(int64_t bank, int64_t slot);
  // True when A and B are both 0 or more and name different slots. The
  // same slot twice also clears exchanging.
  bool IsReady();
  // "Exchange " + A's name + " <-> " + B's name (trimmed), or "" when the
  // pair is not ready.
  QString TwoProgramNames();
  // Swaps the programs of A and B in the stored banks, sets
  // exchanging, writes B's new program and then A's into the instrument
  // through the program writer and forgets both slots. Nothing when the
  // pair is not ready. A pair with an Add-on slot (bank 8..11), which the
  // instrument cannot take as a dump, is refused with a message and changes
  // nothing.
  void ExecuteExchange();
  // Asks "Replace: <B> <name> with <A> <name>?" and on Yes copies A's
  // program over B and writes B into the instrument. Nothing when the pair
  // is not ready or the answer is No; an Add-on target is refused as above.
  void ExecuteReplace();

  void SetProgramWriter(ProgramWriter writer) { program_writer_ = std::move(writer); }
  // The default writer tells the bank lists through `bank_lists`, which
  // must outlive this object; the session hands it its own
  // (Session::bank_signals()) whenever it wires itself.
  // REQUIRES: called before an exchange or replace writes.
  void UseBankLists(carvelle::BankListSignals& bank_lists) { bank_lists_ = &bank_lists; }
  // The stored banks whose slots the pair names, which must outlive this
  // object; the session hands it its own (Session::banks()) whenever it
  // wires itself, and the program lists and grids that show slots of them
  // read them here.
  // REQUIRES (banks()): UseBanks was called.
  void UseBanks(EditorMemory::ProgramBanks& banks) { banks_ = &banks; }
  EditorMemory::ProgramBanks& banks() const { return Banks(); }
  // The questions the exchange asks and tells through; the session hands
  // its own, which must outlive the exchange. Until then every question has
  // its Unanswered answer.
  void UseQuestions(carvelle::Questions& questions) { questions_ = &questions; }
  // Without a program writer the exchange writes through `output`, which
  // also says whether the instrument was written; it must outlive this
  // object. The session hands it the program's (Session::output()) whenever
  // it wires itself.
  // REQUIRES: called before an exchange or a replace.
  void UseOutput(carvelle::MidiOutput& output) { output_ = &output; }
  // The edit buffer's undo history, which a write of a slot resets.
  // REQUIRES (a write): UseUndoHistory was called.
  void UseUndoHistory(UndoHistory& undo) { undo_ = &undo; }
  // The undo history handed by UseUndoHistory, which the lists and grids
  // hand on to the writes they start. REQUIRES: UseUndoHistory was called.
  UndoHistory& undo_history() const;

  const QTimer& guard_timer() const { return guard_; }
  // The guard timer's tick: clears exchanging.
  void GuardTimerAction() { pair_.exchanging = false; }

 private:
  struct MarkedPair {
    int64_t bank_a, slot_a, bank_b, slot_b;
  };

  void Write(const ProgramRecord& program, int64_t bank, int64_t slot);
  // The output handed by UseOutput. REQUIRES: UseOutput was called.
  carvelle::MidiOutput& Output() const;
  // The banks handed by UseBanks. REQUIRES: UseBanks was called.
  EditorMemory::ProgramBanks& Banks() const;
  // Starts the guard on incoming messages, or starts it over.
  void StartGuard();
  // The two marked slots when they are ready; nothing when they are not,
  // or (with a message) when a slot the command writes, B and with
  // `writes_a` A too, lies in an Add-On bank.
  std::optional<MarkedPair> WritablePair(bool writes_a, const QString& what);
  void ForgetPair();

  ExchangePair pair_;
  ProgramDrag drag_;
  ProgramWriter program_writer_;
  carvelle::BankListSignals* bank_lists_ = nullptr;
  EditorMemory::ProgramBanks* banks_ = nullptr;
  carvelle::MidiOutput* output_ = nullptr;
  UndoHistory* undo_ = nullptr;
  QTimer guard_;
  carvelle::Questions& Asked() { return questions_ != nullptr ? *questions_ : own_questions_; }
  carvelle::Questions* questions_ = nullptr;
  carvelle::Questions own_questions_;
};

// The message that refuses an Add-on slot, for `what` ("exchanged",
// "replaced", "renamed").
QString AddOnRefusal(const QString& what);
// True for the Add-on banks 8..11, which take no program dump.
bool IsAddOnBank(int64_t bank);

// The rows of a list that shows programs by (bank, slot), in their order:
// row i is slot slot_list[i] of bank bank_list[i]. A list shows them from
// the top with no row selected.
struct ProgramRows {
  std::vector<int64_t> bank_list;
  std::vector<int64_t> slot_list;
};

// The rows of program lists and grids. The filtered ones walk the User
// banks 0..3, then the Factory banks 4..7, slot_list 0..127 in order; the
// Add-on banks are never walked.
//   PopulateBank: slot_list 0..127 of `bank`.
ProgramRows PopulateBank(int64_t bank);
//   PopulateCat: the programs of `banks` whose category (byte 413) is
//   `category`.
ProgramRows PopulateCat(const EditorMemory::ProgramBanks& banks, int64_t category);
//   PopulateArp: the programs with arpeggiator A on (byte 388 above 0).
ProgramRows PopulateArp(const EditorMemory::ProgramBanks& banks);
//   PopulateUnison: the programs with unison on in layer A (byte 358).
ProgramRows PopulateUnison(const EditorMemory::ProgramBanks& banks);
//   PopulateCatMenu: pops up the category `names` 0..29; a choice gives the
//   rows of PopulateCat, a dismissed menu none (the list keeps its rows).
std::optional<ProgramRows> PopulateCatMenu(const EditorMemory::ProgramBanks& banks,
                                           const carvelle::Questions& questions,
                                           const carvelle::CategoryNames& names);
//   PopulateFromKids: the 128 children of `offspring` copied into bank 12
//   of `banks` and their rows; none before the first genetics run.
std::optional<ProgramRows> PopulateFromKids(EditorMemory::ProgramBanks& banks,
                                            const EditorMemory::Offspring& offspring);

}  // namespace ProgramExchange
