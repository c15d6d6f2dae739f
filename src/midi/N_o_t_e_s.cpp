#include "midi/N_o_t_e_s.h"

#include "midi/MIDI_Module.h"
#include "model/ModuleState.h"

namespace N_o_t_e_s {

bool ON_LINE = false;

void OnLine_test(int expected_reply_bytes) {
  ON_LINE = false;
  MIDI_Module::ProgramTransport().AnnounceOnlineCheck(carvelle::ReplyTimeoutMs(expected_reply_bytes));
}

void Reset() { ON_LINE = false; }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace N_o_t_e_s

namespace carvelle {

int ReplyTimeoutMs(int reply_bytes) {
  constexpr int kLinkBytesPerSecond = 3125;
  constexpr int kAnswerDelayMs = 500;
  if (reply_bytes <= 0) return kAnswerDelayMs;
  return kAnswerDelayMs + 2 * (reply_bytes * 1000 / kLinkBytesPerSecond);
}

}  // namespace carvelle
