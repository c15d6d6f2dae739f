#pragma once

#include <functional>

// Jobs that wait for the instrument's edit buffer. Each request sets its
// flag and asks for the edit buffer; the edit-buffer dump clears the flag
// and runs the job (Program_Module::Panel_Dump), or the job's time-out
// clears all of them.
namespace Add_MIDI_Module {

extern bool WRITE_ADD_toLIB;    // add to the library
extern bool WRITE_ADD_toPHAN;   // add to the current phantom bank
extern bool WRITE_ADD_toWRITE;  // open the write dialog
extern bool WRITE_ADD_toCOPY;   // copy to the library clipboard
extern bool WRITE_ADD_toSAVE;   // save to a file

// The five requests: each marks its job (a second request before the
// answer still makes one job), asks the instrument for its edit buffer
// (whether or not it is marked online) and starts the answer timer.
void req_DUMP_toCOPY();
void req_DUMP_toLIB();
void req_DUMP_toPHAN();
void req_DUMP_toSAVE();
void req_DUMP_toWRITE();

// Starts the main window's answer timer (TimerED), whose time-out reports
// a job that got no edit buffer and clears every flag. Each job request
// calls it after it has set its flag and sent the request; nothing happens
// until the main window registered its timer.
void StartAnswerTimer();
void SetAnswerTimerStarter(std::function<void()> start);

// Clears every flag (start-up, the job time-out, tests); the timer
// starter stays registered.
void Reset();

}  // namespace Add_MIDI_Module
