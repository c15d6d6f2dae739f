#include "services/Add_MIDI_Module.h"
#include "format/ModuleState.h"

#include "model/MidiOutput.h"
#include "services/InstrumentCheck.h"

namespace Add_MIDI_Module {

namespace {

std::function<void()>& AnswerTimerStarter() {
  static std::function<void()> start;
  return start;
}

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

void req_DUMP_toCOPY() { Request(Jobs().WRITE_ADD_toCOPY, "Copying the instrument's current program"); }
void req_DUMP_toLIB() { Request(Jobs().WRITE_ADD_toLIB, "Adding the instrument's current program to the library"); }
void req_DUMP_toPHAN() { Request(Jobs().WRITE_ADD_toPHAN, "Adding the instrument's current program to the phantom bank"); }
void req_DUMP_toSAVE() { Request(Jobs().WRITE_ADD_toSAVE, "Saving the instrument's current program"); }
void req_DUMP_toWRITE() { Request(Jobs().WRITE_ADD_toWRITE, "Writing the current program into the instrument"); }

void StartAnswerTimer() {
  if (AnswerTimerStarter()) AnswerTimerStarter()();
}

void SetAnswerTimerStarter(std::function<void()> start) { AnswerTimerStarter() = std::move(start); }

void Reset() {
  Jobs() = EditBufferJobMarks{};
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Add_MIDI_Module
