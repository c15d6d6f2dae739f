#pragma once

#include <functional>

#include "services/EditBufferJobs.h"

// Requests for jobs that wait for the instrument's edit buffer (the marks
// WRITE_ADD_to* are in services/EditBufferJobs.h). Each request sets its mark
// and asks for the edit buffer; the edit-buffer dump clears the mark and
// runs the job (CurrentProgram::PanelDump), or the job's time-out clears
// all of them.
namespace EditBufferRequests {

// The five requests: without the instrument each is refused at once with
// a message (carvelle::CheckInstrument) and marks nothing; otherwise each
// marks its job (a second request before the answer still makes one job),
// asks the instrument for its edit buffer and starts the answer timer.
void ReqDumpToCOPY();
void ReqDumpToLIB();
void ReqDumpToPHAN();
void ReqDumpToSAVE();
void ReqDumpToWRITE();

// Starts the main window's answer timer (TimerED), whose time-out reports
// a job that got no edit buffer and clears every flag. Each job request
// calls it after it has set its flag and sent the request; nothing happens
// until the main window registered its timer.
void StartAnswerTimer();
void SetAnswerTimerStarter(std::function<void()> start);

// Clears every flag (start-up, the job time-out, tests); the timer
// starter stays registered.
void Reset();

}  // namespace EditBufferRequests
