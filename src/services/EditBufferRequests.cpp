#include "services/EditBufferRequests.h"

#include "format/SessionState.h"
#include "model/MidiOutput.h"
#include "services/InstrumentCheck.h"

namespace EditBufferRequests {

namespace {

// The main window's answer timer, once it registered it.
struct AnswerTimer {
  std::function<void()> start;
};
AnswerTimer& S() { return carvelle::SessionState::Of<AnswerTimer>(); }

// The instrument's answer to this request is an edit-buffer dump.
constexpr int kEditBufferRequest = 6;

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

void StartAnswerTimer() {
  if (const auto& start = S().start) start();
}

void SetAnswerTimerStarter(std::function<void()> start) { S().start = std::move(start); }

void Reset() {
  Jobs() = EditBufferJobMarks{};
}

}  // namespace EditBufferRequests
