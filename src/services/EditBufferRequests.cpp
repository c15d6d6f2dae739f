#include "services/EditBufferRequests.h"

#include <cassert>

#include "midi/OnlineCheck.h"
#include "midi/ReceivedDataSignals.h"
#include "model/MidiOutput.h"
#include "services/CurrentProgram.h"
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

// Each job starts from the instrument's own edit buffer. Without the
// instrument the job takes the editor's program at once instead of waiting
// for an answer that cannot come.
void EditBufferRequests::Request(bool EditBufferJobMarks::*job, const char* done) {
  assert(questions_ != nullptr && output_ != nullptr);
  if (!output_->InstrumentOnLine()) {
    assert(edit_ != nullptr && announcer_ != nullptr);
    if (!told_not_asked_) TellNotAsked(*questions_, QString::fromLatin1(done));
    told_not_asked_ = true;
    // The same job asked for while the instrument was on-line is served by
    // this one: it no longer waits, so its time-out neither says "Check
    // connection." nor opens the write dialog a second time. Jobs of other
    // kinds keep waiting for the answer (or for its time-out).
    jobs_.*job = false;
    if (!AnyJobWaiting()) answer_timer_.stop();
    EditBufferJobMarks only_this;
    only_this.*job = true;
    CurrentProgram::ServeEditBufferJobs(*edit_, *announcer_, only_this);
    return;
  }
  told_not_asked_ = false;
  jobs_.*job = true;
  output_->RequestDump(kEditBufferRequest, 0, 0);
  StartAnswerTimer();
}

void EditBufferRequests::ReqDumpToCOPY() {
  Request(&EditBufferJobMarks::copy_to_clipboard,
          "Copy Program copies the program you are editing.");
}
void EditBufferRequests::ReqDumpToLIB() {
  Request(&EditBufferJobMarks::add_to_library,
          "Add Current Program adds the program you are editing to the library.");
}
void EditBufferRequests::ReqDumpToPHAN() {
  Request(&EditBufferJobMarks::add_to_phantom,
          "Add Current Program adds the program you are editing to the phantom bank.");
}
void EditBufferRequests::ReqDumpToSAVE() {
  Request(&EditBufferJobMarks::save_to_file,
          "Save Single Program saves the program you are editing.");
}
void EditBufferRequests::ReqDumpToWRITE() {
  Request(&EditBufferJobMarks::open_write,
          "Write Program writes the program you are editing into the banks on this computer.");
}

bool EditBufferRequests::InstrumentOnLine() const {
  assert(output_ != nullptr);
  return output_->InstrumentOnLine();
}

bool EditBufferRequests::AnyJobWaiting() const {
  return jobs_.add_to_library || jobs_.add_to_phantom || jobs_.open_write ||
         jobs_.copy_to_clipboard || jobs_.save_to_file;
}

void EditBufferRequests::StartAnswerTimer() { answer_timer_.start(); }

void EditBufferRequests::AnswerTimerAction(ReceivedDataSignals& announcer) {
  emit announcer.EditBufferJobsTimedOut();
  Reset();
}

void EditBufferRequests::Reset() { jobs_ = EditBufferJobMarks{}; }

}  // namespace carvelle
