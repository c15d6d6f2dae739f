#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/LoopbackMidiService.h"

namespace carvelle_test {

// Counts the activity lights the program transport flashes while the
// counter lives.
struct LightCounter {
  LightCounter();
  int in = 0, out = 0, kbd = 0;
  QObject connections;
};

// Records the notes and play cursors the program transport announces while
// it lives, one line each: "on 1 60" / "off 1 60" (instrument: channel,
// note), "kbd on 4 60" (controller keyboard), "0:1" (layer A at step 1),
// "stopped 1 0" (the followers stopped; A was running, B not).
struct Announcements {
  Announcements();
  std::vector<QString> calls;
  QObject connections;
};

// Records what the received-data announcer of the session's MIDI state
// (MidiState::received_data) announces while the recorder lives, one line
// each: "message ...", "banks 2", "progress 1 ...",
// "request 5 2 1", "close", "library", "phantom", "write", "copy",
// "save 4688 <name>", "globals 38", "global 4142=3", "samples 1399".
struct ReceivedRecorder {
  ReceivedRecorder();
  std::vector<QString> calls;
  QObject connections;
};

// Every MIDI module started from a clean state over a loopback service
// with one instrument port pair and one keyboard port; the output and the
// instrument input are open. Everything is reset again on destruction.
class MidiTestRig {
 public:
  static inline const QString kInstrumentPort = QStringLiteral("Zizirar I:Zizirar I");
  static inline const QString kKeyboardPort = QStringLiteral("USB Keys:USB Keys");

  MidiTestRig();
  ~MidiTestRig();
  MidiTestRig(const MidiTestRig&) = delete;
  MidiTestRig& operator=(const MidiTestRig&) = delete;

  carvelle::LoopbackMidiService& service() { return *service_; }
  LightCounter& lights() { return lights_; }
  ReceivedRecorder& received() { return received_; }

  // Every packet sent so far, in order; then forgets them.
  std::vector<QByteArray> TakeSent();
  // Opens the keyboard input on kKeyboardPort.
  void OpenKeyboard();
  // Feeds `packets` to the instrument input, one packet each, and delivers.
  void Receive(const std::vector<QByteArray>& packets);

 private:
  std::unique_ptr<carvelle::LoopbackMidiService> service_;
  LightCounter lights_;
  ReceivedRecorder received_;
};

// Brings every module to its start-up state with the test's session wired
// into it again (carvelle_test::RenewSession) and drops the MIDI service.
void ResetMidiModules();

// Bytes from hex text ("B0 63 20").
QByteArray Hex(const char* text);

}  // namespace carvelle_test
