#pragma once

// Whether the instrument has answered since the last connection check.
namespace N_o_t_e_s {

// Set by every program, edit-buffer or global-parameters dump received;
// cleared by OnLine_test. False at program start.
extern bool ON_LINE;

// Starts a connection check: clears ON_LINE and arms the main window's
// one-shot on-line timer (by announcing the transport's OnlineCheckStarted),
// which repaints the indicator when it fires.
// `expected_reply_bytes` is the length of the answer awaited; the timer's
// period leaves room for it to arrive over a slow link (see
// carvelle::ReplyTimeoutMs). The default is the short global-parameters
// answer, for which the period is 500 ms.
void OnLine_test(int expected_reply_bytes = 0);

// Restores the start-up value (for tests).
void Reset();

}  // namespace N_o_t_e_s

namespace carvelle {

// Time to wait for an answer of `reply_bytes` bytes: the time it takes over
// a 5-pin MIDI link (31250 baud, 3125 bytes a second), doubled, plus 500 ms
// for the instrument to start answering. An edit-buffer dump of 4688 bytes
// thus gets 3500 ms; a short answer 500 ms.
int ReplyTimeoutMs(int reply_bytes);

}  // namespace carvelle
