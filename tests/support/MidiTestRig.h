#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "midi/ReceivedChangeTarget.h"
#include "model/DumpRouting.h"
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

// Records what received parameter changes and program selections reach.
struct ChangeRecorder : carvelle::ReceivedChangeTarget {
  std::vector<QString> calls;  // "A 388=200", "layer 1", "seq 0 on", ...
  std::vector<bool> guard_up;  // an outside origin in force at each call
  int ParameterIndex(int n) const override { return n == 100 ? 0 : n; }
  bool ParameterRange(int index, int* min, int* max) const override {
    *min = 0;
    *max = index == 5 ? 99 : 127;
    return true;
  }
  void SetParamChangeA(int index, int value) override {
    Note(QString("A %1=%2").arg(index).arg(value));
  }
  void SetParamChangeB(int index, int value) override {
    Note(QString("B %1=%2").arg(index).arg(value));
  }
  void SetCurrentLayer(int layer) override { Note(QString("layer %1").arg(layer)); }
  void SetSequencerOnOff(int layer, bool on) override {
    Note(QString("seq %1 %2").arg(layer).arg(on ? "on" : "off"));
  }
  void SetUnisonMaximum(int maximum) override { Note(QString("unison %1").arg(maximum)); }
  void MainParameter(int n, int v) override { Note(QString("global %1=%2").arg(n).arg(v)); }
  void LoadStoredProgram(int bank, int program) override { Note(QString("load %1/%2").arg(bank).arg(program)); }
  void Note(const QString& call);
};

// Records what received dumps reach beyond the edit buffer and the banks.
struct RoutingRecorder : carvelle::DumpRoutingTarget {
  std::vector<QString> calls;  // "message ...", "banks 2", ...
  void ShowMessage(const QString& text) override { calls.push_back("message " + text); }
  void UpdateProgramBanks(int bank) override { calls.push_back(QString("banks %1").arg(bank)); }
  void ReceiveProgress(int value, const QString& status) override {
    calls.push_back(QString("progress %1 %2").arg(value).arg(status));
  }
  void FireRequest(int type, int bank, int program) override {
    calls.push_back(QString("request %1 %2 %3").arg(type).arg(bank).arg(program));
  }
  void CloseReceive() override { calls.push_back("close"); }
  void AddToLibrary() override { calls.push_back("library"); }
  void AddToPhantom() override { calls.push_back("phantom"); }
  void OpenWriteDialog() override { calls.push_back("write"); }
  void CopyToClipboard() override { calls.push_back("copy"); }
  void SaveToFile(const QByteArray& dump, const QString& name) override {
    calls.push_back(QString("save %1 %2").arg(dump.size()).arg(name));
  }
  void MainDump(const QByteArray& message) override {
    calls.push_back(QString("globals %1").arg(message.size()));
  }
  void SaveSamples(const QByteArray& message) override { calls.push_back(QString("samples %1").arg(message.size())); }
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
  ChangeRecorder& changes() { return changes_; }
  RoutingRecorder& routing() { return routing_; }

  // Every packet sent so far, in order; then forgets them.
  std::vector<QByteArray> TakeSent();
  // Opens the keyboard input on kKeyboardPort.
  void OpenKeyboard();
  // Feeds `packets` to the instrument input, one packet each, and delivers.
  void Receive(const std::vector<QByteArray>& packets);

 private:
  std::unique_ptr<carvelle::LoopbackMidiService> service_;
  LightCounter lights_;
  ChangeRecorder changes_;
  RoutingRecorder routing_;
};

// Brings every module to its start-up state with the test's session wired
// into it again (carvelle_test::RenewSession) and drops the MIDI service.
void ResetMidiModules();

// Bytes from hex text ("B0 63 20").
QByteArray Hex(const char* text);

}  // namespace carvelle_test
