/*
 * Keeps the flags of jobs waiting for an edit buffer, and the callback that starts their answer
 * timer.
 */
#include "banks/Add_MIDI_Module.h"
#include "model/ModuleState.h"

namespace Add_MIDI_Module {

bool WRITE_ADD_toLIB = false;
bool WRITE_ADD_toPHAN = false;
bool WRITE_ADD_toWRITE = false;
bool WRITE_ADD_toCOPY = false;
bool WRITE_ADD_toSAVE = false;

namespace {

// A local static is built on first use, so a starter can be registered during static
// initialisation, whatever the order of source files.
std::function<void()>& AnswerTimerStarter() {
  static std::function<void()> start;
  return start;
}

}  // namespace

void StartAnswerTimer() {
  if (AnswerTimerStarter()) AnswerTimerStarter()();
}

void SetAnswerTimerStarter(std::function<void()> start) { AnswerTimerStarter() = std::move(start); }

void Reset() {
  WRITE_ADD_toLIB = WRITE_ADD_toPHAN = WRITE_ADD_toWRITE = WRITE_ADD_toCOPY = WRITE_ADD_toSAVE = false;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Add_MIDI_Module
