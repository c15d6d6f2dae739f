#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

#include "io/ResourceFiles.h"
#include "model/MidiOutput.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "services/DumpPacing.h"
#include "services/PacedTimer.h"

namespace EditorMemory {
class ProgramBanks;
}

namespace carvelle {

class BankListSignals;

// The program write queue (the window WriteQueueWindow): a run of program dumps
// for slots of one User or Factory bank, sent one per spool period after
// OK. The queue keeps the bank it was filled for; when the window closes,
// exactly the programs that were sent are stored in that bank of the stored
// banks. The session owns the one the program uses (Session::write_queue())
// and hands it to the commands that fill it and to its window.
//
// The queue owns its one-shot spool timer (TransmitContinuePrg is its
// tick) and announces what its window shows with the signals below; the
// window forwards its buttons to the handlers.
class ProgramWriteQueue : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSlots = 128;
  static constexpr int kSliderMin = 1;
  static constexpr int kSliderMax = 1000;
  static constexpr int kSliderStart = 150;

  // Paces the dumps by `pace` and sends them through `output`; what was
  // sent is stored in `stored_banks`, the bank it writes is announced on
  // `bank_lists`, and it tells through `questions`. All five must outlive
  // this object.
  ProgramWriteQueue(DumpPacing::SpoolPace& pace, EditorMemory::ProgramBanks& stored_banks,
                    BankListSignals& bank_lists, Questions& questions, MidiOutput& output);

  // The way out the dumps take, which also says whether the instrument is
  // on-line; the bank commands that write single slots write through it too.
  MidiOutput& output() { return output_; }
  // The stored banks the queue writes into; the fills name their target
  // slots from them.
  EditorMemory::ProgramBanks& stored_banks() { return stored_banks_; }

  // The fills. Each takes the bank explicitly, shows line 1 and line 2, queues
  // one dump per target slot and shows the window; it returns when the
  // connected window returns from showing itself (ShowRequested). A bank
  // outside 0..7 is refused with a message and nothing is queued or shown;
  // slots outside 0..127 are skipped. Without the instrument no window
  // opens: when a target slot holds a program, a Yes/No question naming the
  // first and the last program replaced asks first (the window would have),
  // and a No changes nothing; then the queued programs go into the
  // computer's copy of the bank and a message says the instrument was not
  // written.
  //
  // `programs[k]` into slot first + k, for slots first..last (the clipboard
  // paste). Programs that hold no data are skipped.
  void ExePasteToProgramBank(int bank, int first, int last, const QString& line1,
                             const QString& line2, const std::vector<ProgramRecord>& programs);
  // `entries[k]` (4096-byte library records) into slot first + k.
  void ExeWriteProgramsFromLib(int bank, int first, int last, const QString& line1,
                               const QString& line2, const std::vector<QByteArray>& entries);
  // One initialised program (the basic program of `files`) into each of
  // `targets`, in that order.
  void ExeInitializeProgramsInBank(carvelle::ResourceFiles::Files& files, int bank,
                                   const QString& line1, const QString& line2,
                                   const std::vector<int>& targets);

  // Event handlers of the window.
  void TransmitStartPrg();     // OK
  void TransmitContinuePrg();  // spool timer tick
  void TransmitStopPrg();      // DONE, and the end of a transfer
  void CancelClicked();        // Cancel, and a click on the window
  void MoreClicked();
  void SetExpanded(bool on);
  void TmValueChanged(int value);

  // State, for the window and tests.
  bool IsOpen() const { return open_; }
  bool IsExpanded() const { return is_more_; }
  bool TimerArmed() const { return spool_timer_.Armed(); }
  int Bank() const { return bank_; }
  int DataCount() const { return static_cast<int>(slots_.size()); }
  int DataIncr() const { return incr_; }
  const std::vector<QString>& DataNam() const { return names_; }
  QTimer& SpoolTimer() { return spool_timer_.Timer(); }

  // Forgets the queue and stops its timer (tests).
  void Reset();

 signals:
  // The window's two text lines.
  void FirstLineChanged(const QString& text);
  void SecondLineChanged(const QString& text);
  // The list of sent lines of the expanded view.
  void ListCleared();
  void ListRowAdded(const QString& text);
  void DoneVisibleChanged(bool visible);
  void OkVisibleChanged(bool visible);
  // The slider's value and the caption `ms` + " mS".
  void SpoolPeriodChanged(int ms);
  void ExpandedChanged(bool expanded);
  // Show the window modally: the running program's window returns when it
  // closed (connected directly, the fill waits for it).
  void ShowRequested();
  void CloseRequested();

 private:
  bool Begin(int bank, const QString& line1, const QString& line2);
  void Add(const ProgramRecord& program, int slot);
  void Show();
  // Without the instrument: whether the queued slots may be replaced, asked
  // when one of them holds a program. True when none does.
  bool MayReplaceOffline() const;
  void Send(int k);
  QString StatusLine(int k) const;
  void RefreshTheBankPrg();
  void CloseNow();
  void EventOpen();

  DumpPacing::SpoolPace& pace_;
  EditorMemory::ProgramBanks& stored_banks_;
  BankListSignals& bank_lists_;
  Questions& questions_;
  MidiOutput& output_;
  PacedTimer spool_timer_;
  int bank_ = -1;
  std::vector<QByteArray> dumps_;      // DATA_DAT
  std::vector<QString> names_;         // DataNam
  std::vector<int> slots_;             // the slot of each entry
  std::vector<ProgramRecord> backup_;  // BCKP, by slot
  std::vector<bool> sent_;             // by slot: its dump went out
  int incr_ = 0;
  bool is_more_ = false;
  bool open_ = false;
};

}  // namespace carvelle
