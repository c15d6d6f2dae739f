/*
 * Lists, opens and closes the system's MIDI ports through one RtMidi output and two inputs, one
 * per PortRole. The constructor builds all three or none, and available_ records which. Open ports
 * are remembered by display name, because port numbers can shift as devices come and go. Incoming
 * packets go from OnInput through a queued call to PacketReceived; outgoing ones go straight out
 * in Send.
 */
#include "platform/RtMidiService.h"

#include <QByteArray>
#include <QMetaObject>
#include <QRegularExpression>

#include <rtmidi/RtMidi.h>

#include <vector>

namespace carvelle {

// The user pointer of one input's callback, which tells OnInput whose packet it is. Each is held
// by unique_ptr, so its address stays fixed while RtMidi keeps it.
struct RtMidiService::Input {
  std::unique_ptr<RtMidiIn> in;
  RtMidiService* owner = nullptr;
  PortRole role = PortRole::kInstrument;
};

void RtMidiService::OnInput(double /*delta*/, std::vector<unsigned char>* message, void* user) {
  auto* input = static_cast<Input*>(user);
  if (message == nullptr || message->empty() || input == nullptr) return;
  // RtMidi owns the message and may reuse it once the callback returns, so the bytes are copied
  // here.
  const QByteArray packet(reinterpret_cast<const char*>(message->data()),
                          static_cast<qsizetype>(message->size()));
  // Read from the Input now, so that the lambda, which runs later, does not depend on that
  // pointer.
  RtMidiService* owner = input->owner;
  const PortRole role = input->role;
  QMetaObject::invokeMethod(
      owner, [owner, role, packet] { emit owner->PacketReceived(role, packet); }, Qt::QueuedConnection);
}

namespace {

// RtMidi reports warnings (and, with a callback set, errors) here instead of
// throwing; they are not worth stopping for.
void IgnoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

// Position in the list is the port number OpenOutput and OpenInput take, so an error midway gives
// an empty list, not a partial one.
template <class Port>
QStringList PortNames(Port* port) {
  QStringList names;
  if (port == nullptr) return names;
  try {
    const unsigned count = port->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
      names << RtMidiService::DisplayName(QString::fromStdString(port->getPortName(i)));
    }
  } catch (const RtMidiError&) {
    names.clear();
  }
  return names;
}

}  // namespace

RtMidiService::RtMidiService(const QString& client_name) : client_name_(client_name) {
  try {
    // No error callback is set on a new port object, so a failed construction throws into the
    // catch below.
    output_ = std::make_unique<RtMidiOut>(RtMidi::UNSPECIFIED, client_name.toStdString());
    for (int r = 0; r < 2; ++r) {
      inputs_[r] = std::make_unique<Input>();
      inputs_[r]->owner = this;
      inputs_[r]->role = static_cast<PortRole>(r);
      inputs_[r]->in = std::make_unique<RtMidiIn>(RtMidi::UNSPECIFIED, client_name.toStdString(), 1024);
      inputs_[r]->in->ignoreTypes(false, false, true);  // keep SysEx and clock
      inputs_[r]->in->setCallback(&RtMidiService::OnInput, inputs_[r].get());
      inputs_[r]->in->setErrorCallback(&IgnoreRtMidiError);
    }
    output_->setErrorCallback(&IgnoreRtMidiError);
    available_ = true;
  } catch (const RtMidiError& error) {
    last_error_ = QString::fromStdString(error.getMessage());
    // Drops whatever was built before the failure, so no half-made set of ports remains.
    output_.reset();
    for (auto& input : inputs_) input.reset();
    available_ = false;
  }
}

RtMidiService::~RtMidiService() {
  for (auto& input : inputs_) {
    if (input && input->in) {
      try {
        // The callback is cancelled before the Input it points to is freed. Exceptions are
        // swallowed because one leaving a destructor would end the program.
        input->in->cancelCallback();
        input->in->closePort();
      } catch (const RtMidiError&) {
      }
    }
  }
}

QString RtMidiService::DisplayName(const QString& system_name) {
  // Made at each call: names are asked for only when the ports are listed.
  const QRegularExpression numbers(QStringLiteral("\\s+\\d+:\\d+$"));
  QString name = system_name;
  name.remove(numbers);
  return name;
}

QStringList RtMidiService::InputPortNames() {
  return available_ ? PortNames(inputs_[0]->in.get()) : QStringList();
}

QStringList RtMidiService::OutputPortNames() { return available_ ? PortNames(output_.get()) : QStringList(); }

bool RtMidiService::OpenOutput(int index) {
  // The earlier port is closed first whatever the outcome, so a failed open leaves none
  // remembered.
  CloseOutput();
  if (!available_ || index < 0) return false;
  const QStringList names = OutputPortNames();
  if (index >= names.size()) {
    last_error_ = QStringLiteral("no output port %1").arg(index);
    return false;
  }
  try {
    output_->openPort(static_cast<unsigned>(index), (client_name_ + QStringLiteral(" out")).toStdString());
  } catch (const RtMidiError& error) {
    last_error_ = QString::fromStdString(error.getMessage());
    return false;
  }
  // With an error callback set, openPort can fail without throwing, so the port itself is asked.
  if (!output_->isPortOpen()) return false;
  open_output_ = names[index];
  return true;
}

void RtMidiService::CloseOutput() {
  open_output_.clear();
  if (!available_) return;
  try {
    output_->closePort();
  } catch (const RtMidiError&) {
  }
}

bool RtMidiService::OpenInput(PortRole role, int index) {
  CloseInput(role);
  if (!available_ || index < 0) return false;
  const QStringList names = InputPortNames();
  if (index >= names.size()) {
    last_error_ = QStringLiteral("no input port %1").arg(index);
    return false;
  }
  RtMidiIn* in = inputs_[static_cast<int>(role)]->in.get();
  try {
    in->openPort(static_cast<unsigned>(index), (client_name_ + QStringLiteral(" in")).toStdString());
  } catch (const RtMidiError& error) {
    last_error_ = QString::fromStdString(error.getMessage());
    return false;
  }
  if (!in->isPortOpen()) return false;
  open_input_[static_cast<int>(role)] = names[index];
  return true;
}

void RtMidiService::CloseInput(PortRole role) {
  open_input_[static_cast<int>(role)].clear();
  if (!available_) return;
  try {
    inputs_[static_cast<int>(role)]->in->closePort();
  } catch (const RtMidiError&) {
  }
}

int RtMidiService::OpenOutputIndex() const {
  if (open_output_.isEmpty()) return -1;
  // The ports are listed afresh, so this is the current number, or -1 once the port has gone.
  return static_cast<int>(PortNames(output_.get()).indexOf(open_output_));
}

int RtMidiService::OpenInputIndex(PortRole role) const {
  const QString& name = open_input_[static_cast<int>(role)];
  // Without MIDI the name is still empty, so this returns before the null input is touched. Either
  // input lists the same system ports, so the first serves both roles.
  if (name.isEmpty()) return -1;
  return static_cast<int>(PortNames(inputs_[0]->in.get()).indexOf(name));
}

void RtMidiService::Send(std::span<const uint8_t> bytes) {
  if (!available_ || open_output_.isEmpty() || bytes.empty()) return;
  try {
    output_->sendMessage(bytes.data(), bytes.size());
  } catch (const RtMidiError& error) {
    last_error_ = QString::fromStdString(error.getMessage());
  }
}

}  // namespace carvelle
