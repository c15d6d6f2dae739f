#pragma once

namespace carvelle {
struct MidiState;
}  // namespace carvelle

// The connection check with the instrument.
namespace OnlineCheck {

// Starts a connection check on the transport of `midi`
// (carvelle::Transport::StartOnlineCheck): the instrument counts as off line
// until it answers, and the main window's one-shot on-line timer is armed,
// which repaints the indicator when it fires.
// `expected_reply_bytes` is the length of the answer awaited; the timer's
// period leaves room for it to arrive over a slow link (see
// carvelle::ReplyTimeoutMs). The default is the short global-parameters
// answer, for which the period is 500 ms.
void OnLineTest(carvelle::MidiState& midi, int expected_reply_bytes = 0);

}  // namespace OnlineCheck

namespace carvelle {

// Time to wait for an answer of `reply_bytes` bytes: the time it takes over
// a 5-pin MIDI link (31250 baud, 3125 bytes a second), doubled, plus 500 ms
// for the instrument to start answering. An edit-buffer dump of 4688 bytes
// thus gets 3500 ms; a short answer 500 ms.
int ReplyTimeoutMs(int reply_bytes);

}  // namespace carvelle
