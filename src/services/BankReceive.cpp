#include "services/BankReceive.h"

#include <cassert>

#include "midi/OnlineCheck.h"
#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/MidiOutput.h"
#include "model/Question.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramListViews.h"

namespace carvelle {
namespace {

constexpr int kPrograms = 128;
constexpr int kAllUser = 21;
constexpr int kAllFactory = 22;
constexpr int kAllAddOn = 23;
// DO NOT CHANGE: a program dump's length, which the reply time-out allows for.
constexpr int kProgramDumpBytes = 4690;

}  // namespace

const char* const ReceiveSession::kTimeoutQuestion =
    "Data not received or received incomplete - request again?";

ReceiveSession::ReceiveSession() {
  pacing_timer_.setSingleShot(true);
  pacing_timer_.setTimerType(Qt::PreciseTimer);
  pacing_timer_.setInterval(kInitialPacingMs);
  reply_timer_.setSingleShot(true);
  reply_timer_.setInterval(ReplyTimeoutMs(kProgramDumpBytes));
  connect(&pacing_timer_, &QTimer::timeout, this, &ReceiveSession::PacingTimerAction);
  connect(&reply_timer_, &QTimer::timeout, this, &ReceiveSession::ReplyTimerAction);
}

void ReceiveSession::Reset() {
  pacing_timer_.stop();
  pacing_timer_.setInterval(kInitialPacingMs);
  reply_timer_.stop();
  open_ = false;
  asking_ = false;
  pacing_ms_ = kInitialPacingMs;
  interval_ = 0;
  fire_req_ = kProgramRequest;
  fire_hh_ = 0;
  fire_ll_ = 0;
  sent_bank_ = -1;
  touched_.clear();
}

bool ReceiveSession::KnownCode(int code) {
  return (code >= 1 && code <= 12) || code == kAllUser || code == kAllFactory || code == kAllAddOn;
}

int ReceiveSession::FirstBank(int code) {
  if (code >= 1 && code <= 12) return code - 1;
  if (code == kAllUser) return 0;
  if (code == kAllFactory) return 4;
  if (code == kAllAddOn) return 8;
  return -1;
}

QString ReceiveSession::ActiveHeading(int code) {
  if (code >= 1 && code <= 12)
    return QStringLiteral("Receive Program ") +
           carvelle::BankName(code - 1, carvelle::BankNameForm::kMenuName);
  if (code == kAllUser) return QStringLiteral("Receive User Program Banks");
  if (code == kAllFactory) return QStringLiteral("Receive Factory Program Banks");
  if (code == kAllAddOn) return QStringLiteral("Receive Add-On Program Banks");
  return QString();
}

QString ReceiveSession::RequestText(int code) {
  if (code >= 1 && code <= 12) {
    return QStringLiteral("Requesting Program ") +
           carvelle::BankName(code - 1, carvelle::BankNameForm::kMenuName);
  }
  if (code == kAllUser) return QStringLiteral("Requesting All User Program Banks ");
  if (code == kAllFactory) return QStringLiteral("Requesting All Factory Program Banks ");
  if (code == kAllAddOn) return QStringLiteral("Requesting All Add-On Program Banks ");
  return QString();
}

void ReceiveSession::ShowMe(int code) {
  // Only the instrument can send its banks: without it no window opens and
  // no receive is marked.
  assert(questions_ != nullptr && output_ != nullptr);
  if (KnownCode(code) && !open_ &&
      !carvelle::CheckInstrument(*questions_, *output_, ActiveHeading(code)))
    return;
  selection_->receive_kind = code;
  // An unknown code (a bank manager bank outside 0..11) is only stored.
  if (!KnownCode(code)) return;
  if (!open_) {
    // A window that opens afresh: empty bar, status ":", nothing pending.
    emit ProgressMaximumChanged(kPrograms);
    emit ProgressChanged(0);
    emit StatusChanged(QStringLiteral(":"));
    touched_.clear();
  }
  open_ = true;
  emit HeadingChanged(ActiveHeading(code));
  emit ShowRequested();
  EventActivate();
}

void ReceiveSession::EventActivate() {
  if (interval_ <= 0) interval_ = 1;
  const int code = selection_->receive_kind;
  if (!KnownCode(code)) return;
  emit HeadingChanged(ActiveHeading(code));
  emit SliderMoved(interval_);
}

void ReceiveSession::SpeedSliderChanged(int value) {
  interval_ = value;
  pacing_ms_ = value * 10 + 1;
  emit DelayLabelChanged(QString::number(value * 10) + QStringLiteral(" mS"));
}

void ReceiveSession::StartComAction() {
  emit StatusChanged(QStringLiteral("Check MIDI Communication"));
  selection_->receiving = true;
  const int code = selection_->receive_kind;
  if (!KnownCode(code)) return;
  emit ProgressMaximumChanged(kPrograms);
  emit StatusChanged(RequestText(code));
  pacing_timer_.stop();
  fire_req_ = kProgramRequest;
  fire_hh_ = FirstBank(code);
  fire_ll_ = 0;
  // The first request is watched like every other: a silent instrument
  // brings the question instead of a window that waits for ever.
  SendPending();
}

void ReceiveSession::SendPending() {
  sent_bank_ = fire_hh_;
  reply_timer_.start();
  assert(output_ != nullptr);
  output_->RequestDump(fire_req_, fire_hh_, fire_ll_);
}

void ReceiveSession::ReceiveProgress(int value, const QString& status) {
  // The dump handler stores only the slot asked for last.
  if (sent_bank_ >= 0) touched_.insert(sent_bank_);
  emit ProgressChanged(value);
  emit StatusChanged(status);
}

void ReceiveSession::FireRequest(int type, int bank, int program) {
  fire_req_ = type;
  fire_hh_ = bank;
  fire_ll_ = program;
  reply_timer_.stop();
  pacing_timer_.setInterval(pacing_ms_);
  pacing_timer_.start();
}

void ReceiveSession::PacingTimerAction() {
  if (!open_ || !selection_->receiving) return;
  SendPending();
}

void ReceiveSession::ReplyTimerAction() {
  reply_timer_.stop();
  if (!open_ || !selection_->receiving || asking_) return;
  asking_ = true;
  assert(questions_ != nullptr);
  const Answer answer =
      questions_->Ask({QString::fromLatin1(kTimeoutQuestion), Choices::kCancelOk});
  asking_ = false;
  // The receive may have ended or been closed while the question was open.
  if (answer != Answer::kOk || !open_ || !selection_->receiving) return;
  // A dump that came late while the question was open has already handed
  // over its successor; that is what goes out now, once.
  pacing_timer_.stop();
  SendPending();
}

void ReceiveSession::Close() {
  selection_->receiving = false;
  selection_->receive_kind = 0;
  pacing_timer_.stop();
  reply_timer_.stop();
  const bool was_open = open_;
  open_ = false;
  sent_bank_ = -1;
  // Programs stored so far stay; every bank they went to is shown afresh.
  for (const int bank : touched_) ProgramListViews::UpdateProgramBanks(*bank_lists_, bank);
  touched_.clear();
  if (was_open) emit CloseRequested();
}

}  // namespace carvelle
