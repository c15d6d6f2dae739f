#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "midi/MidiService.h"

namespace carvelle {

// An in-process MIDI service: a set of named ports that exist only inside
// this program. Tests and the simulated instrument use it in place of the
// system's service. The far side of each output port may have a peer that
// receives every packet sent to it; packets for the input ports are injected
// by name and delivered later, on the event loop or by DeliverPending(), so
// an answer never arrives inside the send that caused it.
class LoopbackMidiService : public MidiService {
  Q_OBJECT

 public:
  using PacketSink = std::function<void(const QByteArray& packet)>;

  LoopbackMidiService();
  ~LoopbackMidiService() override;

  bool Available() const override { return available_; }
  QString LastError() const override { return last_error_; }
  QStringList InputPortNames() override { return inputs_; }
  QStringList OutputPortNames() override { return outputs_; }
  bool OpenOutput(int index) override;
  void CloseOutput() override;
  bool OpenInput(PortRole role, int index) override;
  void CloseInput(PortRole role) override;
  int OpenOutputIndex() const override;
  int OpenInputIndex(PortRole role) const override;
  void Send(std::span<const uint8_t> bytes) override;

  // Replaces the port set, as when a device is plugged in or removed. Open
  // ports whose names are still listed stay open (their index follows the
  // name); the others close.
  void SetPorts(const QStringList& inputs, const QStringList& outputs);
  // Makes the service unavailable, as on a machine without MIDI.
  void SetUnavailable(const QString& reason);

  // `sink` receives every packet sent while output `output_name` is open.
  // Replaces an earlier peer of that name.
  void ConnectPeer(const QString& output_name, PacketSink sink);
  void DisconnectPeer(const QString& output_name);

  // Queues `packet` as arriving at input port `input_name`. It reaches
  // PacketReceived only if that port is open when it is delivered.
  void Inject(const QString& input_name, const QByteArray& packet);
  // Delivers every queued packet now, including packets queued while they
  // are delivered. Returns how many were delivered to an open port.
  int DeliverPending();

  // Every packet sent through any output, in order, with the output's name.
  const std::vector<std::pair<QString, QByteArray>>& Sent() const { return sent_; }
  void ClearSent() { sent_.clear(); }

 private:
  QStringList inputs_;
  QStringList outputs_;
  QString open_output_;
  QString open_input_[2];
  int output_index_ = -1;
  int input_index_[2] = {-1, -1};
  bool available_ = true;
  QString last_error_;
  std::map<QString, PacketSink> peers_;
  std::deque<std::pair<QString, QByteArray>> pending_;
  bool delivery_scheduled_ = false;
  bool delivering_ = false;
  std::vector<std::pair<QString, QByteArray>> sent_;
};

}  // namespace carvelle
