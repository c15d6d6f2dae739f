/*
 * Sends a list of program banks to the instrument step by step, driven by two one-shot timers.
 * ShowAndSend checks the lists, keeps them and asks for the window; StartSending then prepares
 * bank incr_ and runs its first step. Each fire-timer tick runs another through SendStep until the
 * bank reports its end, and the close timer then starts the next bank or closes. The flags open_,
 * started_ and stopping_ decide what a tick or a button press does, and CloseNow puts them all
 * back.
 */
#include "services/BankTransmit.h"

#include <QStringList>
#include <algorithm>

#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/MidiOutput.h"
#include "model/Question.h"
#include "services/DumpPacing.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramListViews.h"
#include "services/ProgramMessages.h"
#include "services/TransferStaging.h"

namespace carvelle {
namespace {

constexpr int kStoredBanks = 12;
constexpr int kLastWritableBank = 7;

QString TitleOf(int type, const std::vector<int>& sources, int first_destination) {
  switch (type) {
    case TransmitSession::kOneBank:
      return "Transmit Program  " + TransferStaging::BankLongName(first_destination);
    case TransmitSession::kAllUser: return QStringLiteral("Transmit All User Program  Banks");
    case TransmitSession::kAllFactory: return QStringLiteral("Transmit Factory Program  Banks");
    case TransmitSession::kUserAndFactory:
      return QStringLiteral("Transmit All User and Factory Program  Banks");
    case TransmitSession::kSelected: {
      QString list;
      for (int bank : sources) list += TransferStaging::BankShortName(bank) + " , ";
      return "Transmit Programs to Banks " + list;
    }
    default: return QStringLiteral("Transmit Addon Program  Banks");
  }
}

// Without the instrument a transfer still fills the computer's copy of the
// banks, as a transfer would, and says so.
void StoreOffline(EditorMemory::ProgramBanks& stored_banks, Questions& questions,
                  BankListSignals& bank_lists, const std::vector<OutgoingBank>& sources,
                  const std::vector<int>& destinations) {
  // Indexes both lists with the same k, which holds because ShowAndSend refuses lists of different
  // lengths before it calls this.
  QStringList names;
  for (size_t k = 0; k < sources.size(); ++k) {
    const int bank = destinations[k];
    for (int slot = 0; slot < OutgoingBank::kPrograms; ++slot) {
      const ProgramRecord& program = sources[k].programs[static_cast<size_t>(slot)];
      // A program that fails OK() is skipped, so its slot keeps what the computer held before.
      if (program.OK()) ProgramMessages::StoreProgram(stored_banks, program, bank, slot);
    }
    ProgramListViews::UpdateProgramBanks(bank_lists, bank);
    names << BankName(bank, BankNameForm::kName);
  }
  TellNotWritten(questions, QStringLiteral("The computer's copy of %1 now holds the programs.")
                                .arg(names.join(QStringLiteral(", "))));
}

}  // namespace

TransmitSession::TransmitSession(DumpPacing::SpoolPace& pace, ProgramSelection& selection,
                                 EditorMemory::ProgramBanks& stored_banks,
                                 BankListSignals& bank_lists, Questions& questions,
                                 MidiOutput& output, UndoHistory& undo)
    : pace_(pace),
      selection_(selection),
      stored_banks_(stored_banks),
      bank_lists_(bank_lists),
      questions_(questions),
      output_(output),
      undo_(undo),
      fire_timer_([this] { FireTimerAction(); }) {
  // One tick per bank end: a repeating timer would fire again 300 ms later and move incr_ on while
  // the next bank is still being sent.
  close_timer_.setSingleShot(true);
  close_timer_.setTimerType(Qt::PreciseTimer);
  connect(&close_timer_, &QTimer::timeout, this, &TransmitSession::CloseTimerAction);
}

void TransmitSession::StopTimers() {
  fire_timer_.Stop();
  close_timer_.stop();
}

void TransmitSession::SendStep() {
  const OutgoingBank::TransmitStep step =
      banks_[static_cast<size_t>(incr_)].TransmitProg(stored_banks_, undo_, output_);
  // The ending step carries no status or progress to show; started_ stays true through the pause,
  // so Start is ignored until the close timer ticks.
  if (step.ended) {
    close_timer_.start(kEndPauseMs);
    return;
  }
  emit StatusChanged(step.status);
  emit ProgressChanged(step.progress);
  fire_timer_.Arm(pace_.spool_period_ms());
}

void TransmitSession::ShowAndSend(int type, std::vector<OutgoingBank> sources,
                                  std::vector<int> destinations, bool flag) {
  (void)flag;
  const bool writable = std::all_of(destinations.begin(), destinations.end(),
                                    [](int bank) { return bank >= 0 && bank <= kLastWritableBank; });
  // The test for no banks is needed by itself: two empty lists have equal sizes and all_of is true
  // for an empty range, yet destinations_.front() below needs an element.
  if (sources.empty() || sources.size() != destinations.size() || !writable) {
    questions_.Tell(
        QStringLiteral("Only the User and Factory banks can be written into the instrument."));
    return;
  }
  if (open_) return;  // one transfer at a time
  if (!output_.InstrumentOnLine()) {
    StoreOffline(stored_banks_, questions_, bank_lists_, sources, destinations);
    return;
  }
  // The bank numbers are copied for the title first, because the move on the next line takes the
  // banks out of `sources`.
  std::vector<int> source_banks;
  for (const OutgoingBank& bank : sources) source_banks.push_back(bank.bank_index);
  banks_ = std::move(sources);
  destinations_ = std::move(destinations);
  type_ = type;
  incr_ = 0;
  started_ = false;
  stopping_ = false;
  open_ = true;
  EventOpen();
  title_ = TitleOf(type_, source_banks, destinations_.front());
  emit TitleChanged(title_);
  emit ProgressChanged(0);
  emit StatusChanged(QStringLiteral(":"));
  emit StartEnabledChanged(true);
  // Emitted last because Start and Close can arrive while this call is still running, and they
  // need the state above complete.
  emit ShowRequested();
}

void TransmitSession::StartSending() {
  // stopping_ matters after Close was pressed during a bank: started_ is already false then, and
  // without this test Start would send the bank again from its beginning.
  if (!open_ || started_ || stopping_) return;
  started_ = true;
  const size_t k = static_cast<size_t>(incr_);
  banks_[k].TransmitStart(destinations_[k]);
  emit ProgressChanged(0);
  emit StartEnabledChanged(false);
  SendStep();
}

void TransmitSession::StartComAction() { StartSending(); }

void TransmitSession::PushCloseAction() {
  if (!open_) return;
  // True before Start, and on a second press of Close, since the first one cleared started_; the
  // second press therefore closes without waiting for the tick.
  if (!started_) {
    // Also a stop in the pause between two banks: the next bank never starts.
    CloseNow();
    return;
  }
  // The program already handed over is the last one: the next tick closes.
  started_ = false;
  stopping_ = true;
  // Stops the end timer too, so a Close during the pause after a bank cannot lead on to the next
  // one.
  StopTimers();
  fire_timer_.Arm(pace_.spool_period_ms());
}

void TransmitSession::FireTimerAction() {
  // CloseNow empties banks_, so a tick acting on a closed transfer would index an empty vector in
  // SendStep.
  if (!open_) return;
  if (!started_) {
    CloseNow();
    return;
  }
  SendStep();
}

void TransmitSession::CloseTimerAction() {
  if (!open_) return;
  const int last = static_cast<int>(banks_.size()) - 1;
  // With three banks last is 2: the ticks at incr_ 0 and 1 go on to the next bank, the one at 2
  // closes. A one-bank transfer closes after its first bank.
  if (!stopping_ && type_ != kOneBank && incr_ < last) {
    ++incr_;
    // StartSending returns at once while started_ is set, so it must be cleared before the call.
    started_ = false;
    StartSending();
    return;
  }
  CloseNow();
}

void TransmitSession::TmValueChanged(int value) {
  // Announces the period the pace returns, not the raw slider value. SendStep reads the pace
  // whenever it arms the timer, so a move also counts during a transfer.
  emit SpoolPeriodChanged(pace_.SetSpoolPeriod(value));
}

void TransmitSession::EventOpen() {
  emit SpoolPeriodChanged(pace_.SpoolPeriodWithin(kSliderMin, kSliderMax, kSliderMax));
}

void TransmitSession::EventClose() {
  // Runs on each close, even when nothing was sent, and covers the Add-on banks 8..11 as well.
  for (int bank = 0; bank < kStoredBanks; ++bank)
    ProgramListViews::UpdateProgramBanks(bank_lists_, bank);
  selection_.receiving = false;
  selection_.receive_kind = 0;
}

void TransmitSession::CloseNow() {
  // destinations_, type_, incr_ and title_ keep their last values after a close; ShowAndSend sets
  // them again for the next transfer.
  StopTimers();
  open_ = false;
  started_ = false;
  stopping_ = false;
  banks_.clear();
  EventClose();
  emit CloseRequested();
}

// Unlike CloseNow this emits no signal, announces no bank and leaves the receive marks in
// selection_ alone, so a window still showing is not told.
void TransmitSession::Reset() {
  StopTimers();
  banks_.clear();
  destinations_.clear();
  type_ = kOneBank;
  incr_ = 0;
  started_ = false;
  stopping_ = false;
  open_ = false;
  title_.clear();
}

}  // namespace carvelle
