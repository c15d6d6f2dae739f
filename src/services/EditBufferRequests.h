#pragma once

#include <QTimer>

#include "services/EditBufferJobs.h"

class ProgramRecord;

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

  // The program the jobs take while the instrument is not connected (the
  // edit buffer's), and the announcer that serves them; both must outlive
  // this object. The session hands its own whenever it wires itself.
  // REQUIRES: called before a request is made.
  void UseEditProgram(const ProgramRecord& edit) { edit_ = &edit; }
  void UseAnnouncer(ReceivedDataSignals& announcer) { announcer_ = &announcer; }

  // The five requests. While the instrument is connected each marks its job
  // (a second request before the answer still makes one job), asks the
  // instrument for its edit buffer and starts the answer timer. Without the
  // instrument nothing is asked: its job alone is served at once with the
  // editor's own program, which is what the instrument would hold, since
  // every edit goes to it while it is connected. A job of the same kind
  // still waiting from when the instrument answered counts as served too
  // (its mark is cleared, and the answer timer stops once no job waits).
  // The first such request says that the instrument was not asked
  // (NotAskedText); the later ones say it again only after a request has
  // reached the instrument.
  void ReqDumpToCOPY();
  void ReqDumpToLIB();
  void ReqDumpToPHAN();
  void ReqDumpToSAVE();
  void ReqDumpToWRITE();
  // The questions the requests tell through, which must outlive this
  // object; the session hands its own whenever it wires itself.
  // REQUIRES: called before a request is made.
  void UseQuestions(Questions& questions) { questions_ = &questions; }

  // Whether the requests would reach the instrument (false: they serve the
  // editor's program at once).
  bool InstrumentOnLine() const;

  // The marks of the jobs waiting for the edit buffer.
  EditBufferJobMarks& Jobs() { return jobs_; }
  // Whether any job waits for the edit buffer.
  bool AnyJobWaiting() const;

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
  // `done` says what the job does with the program being edited.
  void Request(bool EditBufferJobMarks::*job, const char* done);

  EditBufferJobMarks jobs_;
  QTimer answer_timer_;
  // The user was told that the instrument was not asked, and no request
  // has reached it since.
  bool told_not_asked_ = false;
  Questions* questions_ = nullptr;
  MidiOutput* output_ = nullptr;
  const ProgramRecord* edit_ = nullptr;
  ReceivedDataSignals* announcer_ = nullptr;
};

}  // namespace carvelle
