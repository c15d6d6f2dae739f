#include "services/EditBufferRequests.h"

#include <cassert>

#include "midi/OnlineCheck.h"
#include "midi/ReceivedDataSignals.h"
#include "model/MidiOutput.h"
#include "services/InstrumentCheck.h"

namespace carvelle {

namespace {

// The instrument's answer to this request is an edit-buffer dump.
constexpr int kEditBufferRequest = 6;
// The jobs wait as long as a whole edit-buffer dump takes to arrive.
constexpr int kEditBufferDumpSize = 4688;

}  // namespace

EditBufferRequests::EditBufferRequests() {
  answer_timer_.setSingleShot(true);
  answer_timer_.setInterval(ReplyTimeoutMs(kEditBufferDumpSize));
}

// Each job starts from the instrument's own edit buffer; without the
// instrument it is refused at once instead of waiting for the time-out.
void EditBufferRequests::Request(bool& job, const char* action) {
  assert(questions_ != nullptr && output_ != nullptr);
  if (!CheckInstrument(*questions_, *output_, QString::fromLatin1(action))) return;
  job = true;
  output_->RequestDump(kEditBufferRequest, 0, 0);
  StartAnswerTimer();
}

void EditBufferRequests::ReqDumpToCOPY() {
  Request(jobs_.copy_to_clipboard, "Copying the instrument's current program");
}
void EditBufferRequests::ReqDumpToLIB() {
  Request(jobs_.add_to_library, "Adding the instrument's current program to the library");
}
void EditBufferRequests::ReqDumpToPHAN() {
  Request(jobs_.add_to_phantom, "Adding the instrument's current program to the phantom bank");
}
void EditBufferRequests::ReqDumpToSAVE() {
  Request(jobs_.save_to_file, "Saving the instrument's current program");
}
void EditBufferRequests::ReqDumpToWRITE() {
  Request(jobs_.open_write, "Writing the current program into the instrument");
}

void EditBufferRequests::StartAnswerTimer() { answer_timer_.start(); }

void EditBufferRequests::AnswerTimerAction(ReceivedDataSignals& announcer) {
  emit announcer.EditBufferJobsTimedOut();
  Reset();
}

void EditBufferRequests::Reset() { jobs_ = EditBufferJobMarks{}; }

}  // namespace carvelle
