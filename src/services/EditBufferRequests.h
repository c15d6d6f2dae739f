#pragma once

#include <QTimer>

#include "services/EditBufferJobs.h"

namespace carvelle {

class Questions;
class MidiOutput;
class ReceivedDataSignals;

// Requests for jobs that wait for the instrument's edit buffer, with the
// marks of the jobs waiting (services/EditBufferJobs.h) and the timer that
// gives up on them. Each request sets its mark and asks for the edit
// buffer; the edit-buffer dump clears the mark and runs the job
// (CurrentProgram::PanelDump, handed Jobs()), or the answer timer's tick
// clears all of them. The session owns one (Session::edit_buffer_requests);
// what makes a request is handed it.
class EditBufferRequests {
 public:
  EditBufferRequests();
  EditBufferRequests(const EditBufferRequests&) = delete;
  EditBufferRequests& operator=(const EditBufferRequests&) = delete;

  // The requests ask through `output`, which must outlive this object; the
  // session hands it the program's (Session::output()) whenever it wires
  // itself.
  // REQUIRES: called before a request is made.
  void UseOutput(MidiOutput& output) { output_ = &output; }

  // The five requests: without the instrument each is refused at once with
  // a message (carvelle::CheckInstrument) and marks nothing; otherwise each
  // marks its job (a second request before the answer still makes one job),
  // asks the instrument for its edit buffer and starts the answer timer.
  void ReqDumpToCOPY();
  void ReqDumpToLIB();
  void ReqDumpToPHAN();
  void ReqDumpToSAVE();
  void ReqDumpToWRITE();
  // The questions the requests tell through, which must outlive this
  // object; the session hands its own whenever it wires itself.
  // REQUIRES: called before a request is made.
  void UseQuestions(Questions& questions) { questions_ = &questions; }

  // The marks of the jobs waiting for the edit buffer.
  EditBufferJobMarks& Jobs() { return jobs_; }

  // The answer timer: one-shot, long enough for a whole edit-buffer dump to
  // arrive over a slow MIDI link; its tick is AnswerTimerAction. Each job
  // request starts it (again) after it has set its flag and sent the request.
  // Tests stop it to run the tick themselves.
  void StartAnswerTimer();
  QTimer& AnswerTimer() { return answer_timer_; }
  // The jobs that waited got no edit buffer in time: announced on `announcer`
  // (ReceivedDataSignals::EditBufferJobsTimedOut) while their flags are still
  // set, then every flag cleared. The MIDI state's receivers connect the
  // answer timer to it (MidiSetupTimers::ConnectReceivers).
  void AnswerTimerAction(ReceivedDataSignals& announcer);

  // Clears every flag (start-up, the job time-out, tests); the answer timer
  // is left as it is.
  void Reset();

 private:
  void Request(bool& job, const char* action);

  EditBufferJobMarks jobs_;
  QTimer answer_timer_;
  Questions* questions_ = nullptr;
  MidiOutput* output_ = nullptr;
};

}  // namespace carvelle
