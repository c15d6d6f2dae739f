#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "midi/MidiObservers.h"
#include "midi/backends/LoopbackMidiService.h"

namespace carvelle_test {

// Counts the activity lights.
struct LightCounter : carvelle::MidiActivityView {
  int in = 0, out = 0, kbd = 0;
  void Trigger_IN() override { ++in; }
  void Trigger_OUT() override { ++out; }
  void Trigger_KBD() override { ++kbd; }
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

  // Every packet sent so far, in order; then forgets them.
  std::vector<QByteArray> TakeSent();
  // Opens the keyboard input on kKeyboardPort.
  void OpenKeyboard();
  // Feeds `packets` to the instrument input, one packet each, and delivers.
  void Receive(const std::vector<QByteArray>& packets);

 private:
  std::unique_ptr<carvelle::LoopbackMidiService> service_;
  LightCounter lights_;
};

// Resets every MIDI module and flag the transport uses.
void ResetMidiModules();

// Bytes from hex text ("B0 63 20").
QByteArray Hex(const char* text);

}  // namespace carvelle_test
