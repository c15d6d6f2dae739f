/*
 * Turns a run of programs into dumps for one bank, sends them spaced by a timer and stores what
 * went out. A fill calls Begin, then Add for each program, then Show; the window's OK starts the
 * sending and each timer tick carries it on until CloseNow. The lists dumps_, names_ and slots_
 * run in parallel by entry, while backup_ and sent_ are indexed by slot, so an entry number must
 * go through slots_ before it touches those two.
 */
#include "services/ProgramWriteQueue.h"

#include "io/ResourceFiles.h"
#include "model/BankNames.h"
#include "model/CountedNoun.h"
#include "model/MidiOutput.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/DumpPacing.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramListViews.h"
#include "services/ProgramMessages.h"

namespace carvelle {
namespace {

// Banks count from 0, so Begin accepts 7 and refuses 8.
constexpr int kLastWritableBank = 7;

bool ValidSlot(int slot) { return slot >= 0 && slot < ProgramWriteQueue::kSlots; }

}  // namespace

ProgramWriteQueue::ProgramWriteQueue(DumpPacing::SpoolPace& pace,
                                     EditorMemory::ProgramBanks& stored_banks,
                                     BankListSignals& bank_lists, Questions& questions,
                                     MidiOutput& output)
    : pace_(pace),
      stored_banks_(stored_banks),
      bank_lists_(bank_lists),
      questions_(questions),
      output_(output),
      spool_timer_([this] { TransmitContinuePrg(); }) {}

// Both refusals come before anything is cleared, so a fill that arrives while the window is open
// leaves the running queue untouched. The queue is not yet open when this returns true; Show does
// that.
bool ProgramWriteQueue::Begin(int bank, const QString& line1, const QString& line2) {
  if (open_) return false;  // one queue at a time
  if (bank < 0 || bank > kLastWritableBank) {
    questions_.Tell(
        QStringLiteral("Only the User and Factory banks can be written into the instrument."));
    return false;
  }
  bank_ = bank;
  dumps_.clear();
  names_.clear();
  slots_.clear();
  // Sized to all 128 slots at once, because Add and Send index them by slot without a further
  // check.
  backup_.assign(kSlots, ProgramRecord());
  sent_.assign(kSlots, false);
  incr_ = 0;
  is_more_ = false;
  emit FirstLineChanged(line1);
  emit SecondLineChanged(line2);
  emit ListCleared();
  emit ExpandedChanged(false);
  emit DoneVisibleChanged(true);
  return true;
}

// A program that is passed over takes no entry. Pasting three programs from slot 10 with the
// middle one empty gives slots_ = {10, 12}, so entry 1 belongs to slot 12.
void ProgramWriteQueue::Add(const ProgramRecord& program, int slot) {
  if (!ValidSlot(slot) || !program.OK() || static_cast<int>(slots_.size()) >= kSlots) return;
  backup_[static_cast<size_t>(slot)].CopyFrom(program);
  dumps_.push_back(ProgramMessages::FormatPxProgram(program, bank_, slot));
  names_.push_back("Transmitting... " + carvelle::FormatPrg(bank_, slot) + "  " +
                   program.TrimName());
  slots_.push_back(slot);
}

void ProgramWriteQueue::Show() {
  if (!output_.InstrumentOnLine()) {
    if (!MayReplaceOffline()) return;
    // Without the instrument the queued programs go into the computer's
    // copy of the bank only, as a finished transfer would leave them.
    for (const int slot : slots_) sent_[static_cast<size_t>(slot)] = true;
    // The bank is stored before its lists are told to update, so that they can show the new
    // programs.
    RefreshTheBankPrg();
    ProgramListViews::UpdateProgramBanks(bank_lists_, bank_);
    const qint64 count = static_cast<qint64>(slots_.size());
    TellNotWritten(questions_,
                   QStringLiteral("The computer's copy of %1 now holds %2.")
                       .arg(BankName(bank_, BankNameForm::kName),
                            count == 1 ? QStringLiteral("the program")
                                       : QStringLiteral("the ") +
                                             carvelle::CountedNoun(count, "program", "programs")));
    return;
  }
  emit OkVisibleChanged(true);
  // Set before ShowRequested, which may return only after the window has closed; until it is set
  // the transmit and Cancel handlers do nothing.
  open_ = true;
  EventOpen();
  emit ShowRequested();
}

bool ProgramWriteQueue::MayReplaceOffline() const {
  // No window asks for OK here, so a program that would be lost is named
  // in a question first, as a write of the edit buffer names it.
  std::vector<int> replaced;
  for (const int slot : slots_) {
    if (stored_banks_[static_cast<size_t>(bank_)][static_cast<size_t>(slot)].OK())
      replaced.push_back(slot);
  }
  if (replaced.empty()) return true;
  const auto label = [this](int slot) {
    return carvelle::FormatPrg(bank_, slot) + "  " +
           stored_banks_[static_cast<size_t>(bank_)][static_cast<size_t>(slot)].TrimName();
  };
  // The labels follow queue order: with occupied slots 4, 5 and 9 queued in that order, the
  // question names 4 and 9.
  QString question = "Replace " + label(replaced.front());
  if (replaced.size() > 1) question += "  . . .  " + label(replaced.back());
  return questions_.Ask({question + "?", Choices::kYesNo}) == Answer::kYes;
}

void ProgramWriteQueue::ExePasteToProgramBank(int bank, int first, int last, const QString& line1,
                                              const QString& line2,
                                              const std::vector<ProgramRecord>& programs) {
  if (!Begin(bank, line1, line2)) return;
  // The range is inclusive: first 20 and last 22 take programs 0, 1 and 2. A shorter list ends the
  // loop early, and programs beyond the range are left out.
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
    // One working record serves all entries, since Add copies it and formats its dump before the
    // next is loaded. A rejected entry leaves its slot out without shifting the later ones.
    if (working.SetData(entries[k])) Add(working, slot);
  }
  Show();
}

void ProgramWriteQueue::ExeInitializeProgramsInBank(carvelle::ResourceFiles::Files& files, int bank,
                                                    const QString& line1, const QString& line2,
                                                    const std::vector<int>& targets) {
  if (!Begin(bank, line1, line2)) return;
  ProgramRecord working;
  working.InitializeFrom(BasicProgramA(files));
  for (int slot : targets) Add(working, slot);
  Show();
}

QString ProgramWriteQueue::StatusLine(int k) const {
  return "To:  " + carvelle::FormatPrg(bank_, slots_[static_cast<size_t>(k)]) + "  " +
         names_[static_cast<size_t>(k)];
}

// The mark is set as soon as the dump is handed to the output; no reply from the instrument is
// awaited.
void ProgramWriteQueue::Send(int k) {
  output_.SendSysex(dumps_[static_cast<size_t>(k)]);
  sent_[static_cast<size_t>(slots_[static_cast<size_t>(k)])] = true;
}

void ProgramWriteQueue::TransmitStartPrg() {
  if (!open_) return;
  emit DoneVisibleChanged(false);
  incr_ = 0;
  if (slots_.empty()) return;
  spool_timer_.Stop();
  // The first dump goes out at once; only the following ones wait for the timer.
  Send(0);
  const QString status = StatusLine(0);
  emit FirstLineChanged(status);
  emit ListCleared();
  emit ListRowAdded(status);
  incr_ = 1;
  if (slots_.size() == 1) {
    TransmitStopPrg();
    return;
  }
  emit SpoolPeriodChanged(pace_.spool_period_ms());
  spool_timer_.Arm(pace_.spool_period_ms());
}

// With three entries, TransmitStartPrg sends entry 0, two ticks send 1 and 2, and a third tick
// finds incr_ at 3 and ends the transfer. The last dump thus also gets a full period before the
// window closes.
void ProgramWriteQueue::TransmitContinuePrg() {
  if (!open_) return;
  if (incr_ >= DataCount()) {
    spool_timer_.Stop();
    // In the expanded view the window stays open with its list of sent lines until DONE or Cancel
    // closes it.
    if (is_more_) {
      emit DoneVisibleChanged(true);
    } else {
      TransmitStopPrg();
    }
    return;
  }
  Send(incr_);
  const QString status = StatusLine(incr_);
  emit FirstLineChanged(status);
  emit SecondLineChanged(QString());
  emit ListRowAdded(status);
  ++incr_;
  // The timer is one-shot, so each tick must arm the next. The period is read anew, which lets a
  // slider change take effect during a transfer.
  spool_timer_.Arm(pace_.spool_period_ms());
}

void ProgramWriteQueue::TransmitStopPrg() {
  if (!open_) return;
  CloseNow();
}

// Ignored while a transfer is running. Before OK nothing is marked as sent, so closing here stores
// nothing.
void ProgramWriteQueue::CancelClicked() {
  if (!open_ || TimerArmed()) return;
  CloseNow();
}

void ProgramWriteQueue::MoreClicked() { SetExpanded(!is_more_); }

void ProgramWriteQueue::SetExpanded(bool on) {
  is_more_ = on;
  emit ExpandedChanged(on);
}

// The signal carries what the pace returns, not the slider's raw value.
void ProgramWriteQueue::TmValueChanged(int value) {
  emit SpoolPeriodChanged(pace_.SetSpoolPeriod(value));
}

void ProgramWriteQueue::EventOpen() {
  emit SpoolPeriodChanged(pace_.SpoolPeriodWithin(kSliderMin, kSliderMax, kSliderStart));
}

// Clearing each mark after storing makes a second call store nothing.
void ProgramWriteQueue::RefreshTheBankPrg() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!sent_[static_cast<size_t>(slot)]) continue;
    ProgramMessages::StoreProgram(stored_banks_, backup_[static_cast<size_t>(slot)], bank_, slot);
    sent_[static_cast<size_t>(slot)] = false;
  }
}

// The queue counts as closed before any signal goes out, so a handler called back from one returns
// at its open_ check.
void ProgramWriteQueue::CloseNow() {
  spool_timer_.Stop();
  open_ = false;
  // Whatever ends the window (the last tick, DONE, Cancel after a finished
  // transfer), the stored bank takes exactly the programs that went out.
  RefreshTheBankPrg();
  ProgramListViews::UpdateProgramBanks(bank_lists_, bank_);
  emit CloseRequested();
}

// Unlike CloseNow this stores nothing and emits no signal; programs marked as sent are dropped.
void ProgramWriteQueue::Reset() {
  spool_timer_.Stop();
  bank_ = -1;
  dumps_.clear();
  names_.clear();
  slots_.clear();
  backup_.clear();
  sent_.clear();
  incr_ = 0;
  is_more_ = false;
  open_ = false;
}

}  // namespace carvelle
