/*
 * Sends a list of programs to the instrument one dump at a time and then puts the programs that
 * went out into the stored bank. Each Exe method runs Begin, Add per program and Show;
 * TransmitStartPrg then sends the first dump, TransmitContinuePrg one more per tick, and CloseNow
 * ends the run. dumps_, names_ and slots_ run parallel in queue order, while backup_ and sent_ are
 * indexed by slot number. open_ is true only between Show and CloseNow or Reset, and the transmit
 * methods do nothing outside that span.
 */
#include "services/WinPrgSendQueue.h"

#include "format/SessionState.h"
#include "io/ResourceFiles.h"
#include "model/BankNames.h"
#include "model/MidiOutput.h"
#include "model/Question.h"
#include "services/DumpPacing.h"
#include "services/InstrumentCheck.h"
#include "services/LayerState.h"
#include "services/ProgramListViews.h"
#include "services/ProgramMessages.h"

namespace carvelle {
namespace {

constexpr int kLastWritableBank = 7;

// A view that ignores every call, which View() names as the alternative to a set one, so the
// queue's methods need no test for a missing view.
class NoWriteQueueView final : public WriteQueueView {
 public:
  void SetLabelA(const QString&) override {}
  void SetLabelB(const QString&) override {}
  void ClearList() override {}
  void AddListRow(const QString&) override {}
  void SetDoneVisible(bool) override {}
  void SetOkVisible(bool) override {}
  void SetSpoolPeriod(int) override {}
  void SetExpanded(bool) override {}
  void ArmTimer(int) override {}
  void StopTimer() override {}
  void ShowModal() override {}
  void CloseWindow() override {}
};

// Guards the slot-indexed lists backup_ and sent_, which Begin sizes to kSlots.
bool ValidSlot(int slot) { return slot >= 0 && slot < ProgramWriteQueue::kSlots; }

}  // namespace

ProgramWriteQueue& WriteQueue() { return SessionState::Of<ProgramWriteQueue>(); }

void ProgramWriteQueue::SetView(WriteQueueView* view) { view_.Set(view); }

WriteQueueView& ProgramWriteQueue::View() { return view_.Or<NoWriteQueueView>(); }

// Both refusals come before any member changes, so a queue already open keeps its lists. A caller
// must stop on false, because Add and Show would then work on the old queue.
bool ProgramWriteQueue::Begin(int bank, const QString& line1, const QString& line2) {
  if (open_) return false;  // one queue at a time
  if (bank < 0 || bank > kLastWritableBank) {
    carvelle::Tell(QStringLiteral("Only the User and Factory banks can be written into the instrument."));
    return false;
  }
  bank_ = bank;
  dumps_.clear();
  names_.clear();
  slots_.clear();
  backup_.assign(kSlots, ProgramRecord());
  sent_.assign(kSlots, false);
  incr_ = 0;
  is_more_ = false;
  timer_armed_ = false;
  View().SetLabelA(line1);
  View().SetLabelB(line2);
  View().ClearList();
  View().SetExpanded(false);
  View().SetDoneVisible(true);
  return true;
}

// Drops a program silently when its slot is out of range, the program is not OK or the queue is
// full, so the queue can be shorter than the range asked for. The dump, caption and backup are all
// made here, which lets callers reuse one working record. A slot added twice is sent twice, and
// backup_ keeps the later program.
void ProgramWriteQueue::Add(const ProgramRecord& program, int slot) {
  if (!ValidSlot(slot) || !program.OK() || static_cast<int>(slots_.size()) >= kSlots) return;
  backup_[static_cast<size_t>(slot)].CopyFrom(program);
  dumps_.push_back(ProgramMessages::FormatPxProgram(program, bank_, slot));
  names_.push_back("Transmitting... " + carvelle::FormatPrg(bank_, slot) + "  " +
                   program.trimName());
  slots_.push_back(slot);
}

void ProgramWriteQueue::Show() {
  if (!InstrumentOnLine()) {
    // Without the instrument the queued programs go into the computer's
    // copy of the bank only, as a finished transfer would leave them.
    for (const int slot : slots_) sent_[static_cast<size_t>(slot)] = true;
    RefreshTheBankPrg();
    ProgramListViews::UpdateProgramBanks(bank_);
    TellNotWritten(QStringLiteral("The computer's copy of %1 now holds the %2 program(s).")
                       .arg(BankName(bank_, BankNameForm::kName))
                       .arg(slots_.size()));
    return;
  }
  View().SetOkVisible(true);
  // Must be set before ShowModal: calls that arrive while the window is up would otherwise return
  // at once.
  open_ = true;
  EventOpen();
  View().ShowModal();
}

void ProgramWriteQueue::ExePasteToProgramBank(int bank, int first, int last, const QString& line1,
                                              const QString& line2,
                                              const std::vector<ProgramRecord>& programs) {
  if (!Begin(bank, line1, line2)) return;
  // Programs keep their distance from `first`: with first 10, last 12 and two programs, slots 10
  // and 11 are queued and k = 2 ends the loop. One that Add drops leaves a gap and does not shift
  // the rest.
  for (int slot = first; slot <= last; ++slot) {
    const size_t k = static_cast<size_t>(slot - first);
    if (k >= programs.size()) break;
    Add(programs[k], slot);
  }
  Show();
}

void ProgramWriteQueue::ExeWriteProgramsFromLib(int bank, int first, int last, const QString& line1,
                                                 const QString& line2, const std::vector<QByteArray>& entries) {
  if (!Begin(bank, line1, line2)) return;
  ProgramRecord working;
  for (int slot = first; slot <= last; ++slot) {
    const size_t k = static_cast<size_t>(slot - first);
    if (k >= entries.size()) break;
    // An entry SetData refuses is skipped, so its slot is not written and later entries keep their
    // own slots.
    if (working.SetData(entries[k])) Add(working, slot);
  }
  Show();
}

void ProgramWriteQueue::ExeInitializeProgramsInBank(int bank, const QString& line1,
                                                    const QString& line2,
                                                    const std::vector<int>& targets) {
  if (!Begin(bank, line1, line2)) return;
  ProgramRecord working;
  working.INITIALIZE(BasicProgramA(carvelle::CurrentIo().resource_files));
  for (int slot : targets) Add(working, slot);
  Show();
}

QString ProgramWriteQueue::StatusLine(int k) const {
  return "To:  " + carvelle::FormatPrg(bank_, slots_[static_cast<size_t>(k)]) + "  " +
         names_[static_cast<size_t>(k)];
}

// `k` is a place in the queue, whereas sent_ is marked by slot. The mark means the dump was handed
// to the output; no reply is awaited here.
void ProgramWriteQueue::Send(int k) {
  Midi().SendSysex(dumps_[static_cast<size_t>(k)]);
  sent_[static_cast<size_t>(slots_[static_cast<size_t>(k)])] = true;
}

void ProgramWriteQueue::TransmitStartPrg() {
  if (!open_) return;
  View().SetDoneVisible(false);
  incr_ = 0;
  if (slots_.empty()) return;
  // Ends a tick still pending from an earlier start, which could otherwise send a dump between the
  // first one and its pause.
  View().StopTimer();
  timer_armed_ = false;
  Send(0);
  const QString status = StatusLine(0);
  View().SetLabelA(status);
  View().ClearList();
  View().AddListRow(status);
  // incr_ is the queue place of the next dump to send.
  incr_ = 1;
  if (slots_.size() == 1) {
    TransmitStopPrg();
    return;
  }
  View().SetSpoolPeriod(DumpPacing::State().TimerSpoolPeriod);
  View().ArmTimer(DumpPacing::State().TimerSpoolPeriod);
  timer_armed_ = true;
}

// Handles one timer tick. With three programs, the start sends place 0, two ticks send places 1
// and 2, and a third tick finds incr_ = 3 and finishes, so the last dump also gets its full pause
// before the window closes.
void ProgramWriteQueue::TransmitContinuePrg() {
  if (!open_) return;
  // The timer has fired, so it no longer counts as armed; if the window then stays open, this is
  // what lets PushCANAction close it.
  timer_armed_ = false;
  if (incr_ >= DataCount()) {
    View().StopTimer();
    if (is_more_) {
      View().SetDoneVisible(true);
    } else {
      TransmitStopPrg();
    }
    return;
  }
  Send(incr_);
  const QString status = StatusLine(incr_);
  View().SetLabelA(status);
  View().SetLabelB(QString());
  View().AddListRow(status);
  ++incr_;
  // The period is read anew on each tick, so a slider move during the transfer applies from the
  // next pause on.
  View().ArmTimer(DumpPacing::State().TimerSpoolPeriod);
  timer_armed_ = true;
}

void ProgramWriteQueue::TransmitStopPrg() {
  if (!open_) return;
  CloseNow();
}

// Ignored while a tick is pending, so a paced transfer cannot be broken off between dumps. Before
// the start nothing is marked as sent, so closing then stores nothing.
void ProgramWriteQueue::PushCANAction() {
  if (!open_ || timer_armed_) return;
  CloseNow();
}

void ProgramWriteQueue::PushMOREAction() { AMore(!is_more_); }

void ProgramWriteQueue::AMore(bool on) {
  is_more_ = on;
  View().SetExpanded(on);
}

void ProgramWriteQueue::TmValueChanged(int value) {
  View().SetSpoolPeriod(DumpPacing::SetSpoolPeriod(value));
}

void ProgramWriteQueue::EventOpen() {
  View().SetSpoolPeriod(DumpPacing::SpoolPeriodWithin(kSliderMin, kSliderMax, kSliderStart));
}

// Each mark is cleared once its program is stored, so a second call stores nothing again.
void ProgramWriteQueue::RefreshTheBankPrg() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!sent_[static_cast<size_t>(slot)]) continue;
    ProgramMessages::PUSHpr(backup_[static_cast<size_t>(slot)], bank_, slot);
    sent_[static_cast<size_t>(slot)] = false;
  }
}

// open_ falls before CloseWindow, so a stop or cancel call arriving during the close returns at
// once. The bank is stored before the lists are updated, so they can show the new programs.
void ProgramWriteQueue::CloseNow() {
  View().StopTimer();
  timer_armed_ = false;
  open_ = false;
  // Whatever ends the window (the last tick, DONE, Cancel after a finished
  // transfer), the stored bank takes exactly the programs that went out.
  RefreshTheBankPrg();
  ProgramListViews::UpdateProgramBanks(bank_);
  View().CloseWindow();
}

// Drops the queue without storing sent programs or closing the window. backup_ and sent_ end up
// empty, so Begin must size them again before a slot is used.
void ProgramWriteQueue::Reset() {
  view_.Set(nullptr);
  bank_ = -1;
  dumps_.clear();
  names_.clear();
  slots_.clear();
  backup_.clear();
  sent_.clear();
  incr_ = 0;
  is_more_ = false;
  timer_armed_ = false;
  open_ = false;
}

}  // namespace carvelle
