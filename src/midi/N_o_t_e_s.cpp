/*
 * Starts the connection check on the program's transport, with a time-out computed from the
 * expected reply length.
 */
#include "midi/N_o_t_e_s.h"

#include "midi/MIDI_Module.h"

namespace N_o_t_e_s {

void OnLineTest(int expected_reply_bytes) {
  MIDI_Module::ProgramTransport().StartOnlineCheck(carvelle::ReplyTimeoutMs(expected_reply_bytes));
}

}  // namespace N_o_t_e_s

namespace carvelle {

int ReplyTimeoutMs(int reply_bytes) {
  constexpr int kLinkBytesPerSecond = 3125;
  constexpr int kAnswerDelayMs = 500;
  if (reply_bytes <= 0) return kAnswerDelayMs;
  // The division drops fractions before doubling: 101 bytes give 32, hence 564 ms.
  return kAnswerDelayMs + 2 * (reply_bytes * 1000 / kLinkBytesPerSecond);
}

}  // namespace carvelle
