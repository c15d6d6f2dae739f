#include "services/EditBufferRequests.h"

#include <QTimer>

#include "format/SessionState.h"
#include "midi/OnlineCheck.h"
#include "midi/ReceivedDataSignals.h"
#include "model/MidiOutput.h"
#include "services/InstrumentCheck.h"

namespace EditBufferRequests {

namespace {

// The instrument's answer to this request is an edit-buffer dump.
constexpr int kEditBufferRequest = 6;
// The jobs wait as long as a whole edit-buffer dump takes to arrive.
constexpr int kEditBufferDumpSize = 4688;

struct Timers {
  QTimer answer;

  Timers() {
    answer.setSingleShot(true);
    answer.setInterval(carvelle::ReplyTimeoutMs(kEditBufferDumpSize));
  }
};
Timers& S() { return carvelle::SessionState::Of<Timers>(); }

// Each job starts from the instrument's own edit buffer; without the
// instrument it is refused at once instead of waiting for the time-out.
void Request(bool& job, const char* action) {
  if (!carvelle::CheckInstrument(QString::fromLatin1(action))) return;
  job = true;
  carvelle::Midi().RequestDump(kEditBufferRequest, 0, 0);
  StartAnswerTimer();
}

}  // namespace

void ReqDumpToCOPY() {
  Request(Jobs().copy_to_clipboard, "Copying the instrument's current program");
}
void ReqDumpToLIB() {
  Request(Jobs().add_to_library, "Adding the instrument's current program to the library");
}
void ReqDumpToPHAN() {
  Request(Jobs().add_to_phantom, "Adding the instrument's current program to the phantom bank");
}
void ReqDumpToSAVE() { Request(Jobs().save_to_file, "Saving the instrument's current program"); }
void ReqDumpToWRITE() {
  Request(Jobs().open_write, "Writing the current program into the instrument");
}

void StartAnswerTimer() { S().answer.start(); }

QTimer& AnswerTimer() { return S().answer; }

void AnswerTimerAction(carvelle::ReceivedDataSignals& announcer) {
  emit announcer.EditBufferJobsTimedOut();
  Reset();
}

void Reset() {
  Jobs() = EditBufferJobMarks{};
}

}  // namespace EditBufferRequests
