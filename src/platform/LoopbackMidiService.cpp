/*
 * Models MIDI ports as plain lists of names and moves packets through memory. An open port is
 * remembered by its name and the row it was opened at, with an empty name meaning closed, so its
 * index is worked out afresh whenever it is asked for. Sending calls the peer at once, while input
 * waits in a queue until a delivery pass checks which roles have that port open. Nothing here
 * locks, so calls and delivery must stay on one thread.
 */
#include "platform/LoopbackMidiService.h"

#include <QMetaObject>

namespace carvelle {

namespace {

// The listing index of an open port: where it was opened, while that row
// still carries its name (two ports may share a name), else where its name
// is listed now.
int IndexOf(const QStringList& names, const QString& name, int opened_at) {
  if (name.isEmpty()) return -1;
  // With ports A, B, A and row 2 opened, this gives 2, where a search by name would give 0. If the
  // list becomes B, A, row 2 is gone and the search below gives 1.
  if (opened_at >= 0 && opened_at < names.size() && names[opened_at] == name) return opened_at;
  return static_cast<int>(names.indexOf(name));
}

}  // namespace

LoopbackMidiService::LoopbackMidiService() = default;
LoopbackMidiService::~LoopbackMidiService() = default;

bool LoopbackMidiService::OpenOutput(int index) {
  // Cleared before the checks, so a failed open leaves the output closed rather than on its former
  // port.
  open_output_.clear();
  if (!available_ || index < 0) return false;
  if (index >= outputs_.size()) {
    last_error_ = QString("no output port %1").arg(index);
    return false;
  }
  open_output_ = outputs_[index];
  output_index_ = index;
  return true;
}

void LoopbackMidiService::CloseOutput() { open_output_.clear(); }

bool LoopbackMidiService::OpenInput(PortRole role, int index) {
  QString& slot = open_input_[static_cast<int>(role)];
  slot.clear();
  if (!available_ || index < 0) return false;
  if (index >= inputs_.size()) {
    last_error_ = QString("no input port %1").arg(index);
    return false;
  }
  slot = inputs_[index];
  input_index_[static_cast<int>(role)] = index;
  return true;
}

void LoopbackMidiService::CloseInput(PortRole role) {
  open_input_[static_cast<int>(role)].clear();
}

int LoopbackMidiService::OpenOutputIndex() const { return IndexOf(outputs_, open_output_, output_index_); }

int LoopbackMidiService::OpenInputIndex(PortRole role) const {
  return IndexOf(inputs_, open_input_[static_cast<int>(role)], input_index_[static_cast<int>(role)]);
}

void LoopbackMidiService::Send(std::span<const uint8_t> bytes) {
  if (open_output_.isEmpty() || bytes.empty()) return;
  const QByteArray packet(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
  // Logged before the peer runs, so packets the peer sends in turn are listed after this one.
  sent_.emplace_back(open_output_, packet);
  const auto peer = peers_.find(open_output_);
  if (peer != peers_.end() && peer->second) peer->second(packet);
}

void LoopbackMidiService::SetPorts(const QStringList& inputs, const QStringList& outputs) {
  inputs_ = inputs;
  outputs_ = outputs;
  if (!outputs_.contains(open_output_)) open_output_.clear();
  for (QString& name : open_input_) {
    if (!inputs_.contains(name)) name.clear();
  }
}

void LoopbackMidiService::SetUnavailable(const QString& reason) {
  available_ = false;
  last_error_ = reason;
  inputs_.clear();
  outputs_.clear();
  open_output_.clear();
  for (QString& name : open_input_) name.clear();
}

void LoopbackMidiService::ConnectPeer(const QString& output_name, PacketSink sink) {
  peers_[output_name] = std::move(sink);
}

void LoopbackMidiService::DisconnectPeer(const QString& output_name) {
  peers_.erase(output_name);
}

void LoopbackMidiService::Inject(const QString& input_name, const QByteArray& packet) {
  pending_.emplace_back(input_name, packet);
  // A burst of packets shares one queued call, since a single pass empties the queue.
  if (!delivery_scheduled_) {
    delivery_scheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { DeliverPending(); }, Qt::QueuedConnection);
  }
}

int LoopbackMidiService::DeliverPending() {
  // Cleared before the loop, so a packet injected by a handler can schedule a new pass.
  delivery_scheduled_ = false;
  if (delivering_) return 0;  // a handler pumped the event loop: the outer call carries on
  delivering_ = true;
  int delivered = 0;
  while (!pending_.empty()) {
    // Taken off the queue before emitting, because a handler may inject more packets or deliver
    // again.
    const auto [name, packet] = std::move(pending_.front());
    pending_.pop_front();
    // If both roles have the port open, one packet is emitted twice and counts as 2.
    for (const PortRole role : {PortRole::kInstrument, PortRole::kKeyboard}) {
      if (!name.isEmpty() && open_input_[static_cast<int>(role)] == name) {
        ++delivered;
        emit PacketReceived(role, packet);
      }
    }
  }
  delivering_ = false;
  return delivered;
}

}  // namespace carvelle
