#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace carvelle {

// Which of the two input ports a packet came through.
enum class PortRole : uint8_t { kInstrument = 0, kKeyboard = 1 };

// The MIDI service of the operating system, as the transport sees it: lists
// of input and output ports by name, one open output and two open inputs
// (the instrument and a controller keyboard), sending bytes and delivering
// received packets.
//
// Ports are addressed by their index in the current listing (from 0); an
// index is valid only until the port set changes. Packets are delivered on
// the GUI thread through PacketReceived, in arrival order; a backend whose
// service calls back on another thread hands each packet over first.
//
// Created once at start-up and owned by the application (or by a test);
// not copyable.
class MidiService : public QObject {
  Q_OBJECT

 public:
  MidiService() = default;
  MidiService(const MidiService&) = delete;
  MidiService& operator=(const MidiService&) = delete;
  // A service that ends while it is the current one (MidiServiceSlot)
  // leaves the program offline rather than pointing at it.
  ~MidiService() override;

  // False when the system offers no MIDI at all (no sequencer, no driver).
  // The program then works offline; every other call is harmless.
  virtual bool Available() const = 0;
  // Why the service is unavailable or why the last open failed; empty when
  // nothing went wrong.
  virtual QString LastError() const = 0;

  // Port names in the order the system lists them. Lists the ports afresh.
  virtual QStringList InputPortNames() = 0;
  virtual QStringList OutputPortNames() = 0;

  // Opens output port `index` of the current listing, closing the open one
  // first. Returns false (and leaves no output open) when the index names no
  // port or the system refuses; index -1 only closes.
  virtual bool OpenOutput(int index) = 0;
  virtual void CloseOutput() = 0;
  // The same for the input of `role`. Both roles may open the same port.
  virtual bool OpenInput(PortRole role, int index) = 0;
  virtual void CloseInput(PortRole role) = 0;

  // Index of the open output / input in the listing it was opened from, or -1.
  virtual int OpenOutputIndex() const = 0;
  virtual int OpenInputIndex(PortRole role) const = 0;

  // Sends `bytes` as one packet to the open output. Nothing happens when no
  // output is open or `bytes` is empty.
  virtual void Send(std::span<const uint8_t> bytes) = 0;

 signals:
  // One packet as the system delivered it: one or more MIDI messages, or a
  // piece of a SysEx message.
  void PacketReceived(carvelle::PortRole role, const QByteArray& packet);
};

}  // namespace carvelle

namespace carvelle {

// The service the transport sends through and listens to. Set by MIDI
// start-up (or by a test) before any MIDI is sent; null means offline, and
// every send is then dropped. A service that ends is no longer current.
// Kept in the session's MidiState: renewing it leaves the program offline.
class MidiServiceSlot {
 public:
  void Set(MidiService* service) { service_ = service; }
  MidiService* get() const { return service_.data(); }

 private:
  QPointer<MidiService> service_;  // null once the service ends
};

}  // namespace carvelle
