/*
 * Starts a connection check on the transport of the MIDI state it is handed, waiting longer for
 * longer replies.
 */
#include "midi/OnlineCheck.h"

#include "midi/MidiState.h"

namespace OnlineCheck {

void OnLineTest(carvelle::MidiState& midi, int expected_reply_bytes) {
  midi.transport.StartOnlineCheck(carvelle::ReplyTimeoutMs(expected_reply_bytes));
}

}  // namespace OnlineCheck

namespace carvelle {

int ReplyTimeoutMs(int reply_bytes) {
  constexpr int kLinkBytesPerSecond = 3125;
  constexpr int kAnswerDelayMs = 500;
  // Zero, the default length, gets just the answering delay.
  if (reply_bytes <= 0) return kAnswerDelayMs;
  return kAnswerDelayMs + 2 * (reply_bytes * 1000 / kLinkBytesPerSecond);
}

}  // namespace carvelle
