/*
 * Wraps the current MidiService in device objects that are opened, used and closed, and turns
 * received packets into handler calls. The service is looked up anew when needed instead of being
 * stored, so the code also handles there being none. An input must be opened before Start, which
 * connects the service's packets to Deliver. Outcomes are left as a code in `last_error_`.
 */
#include "midi/WindowsMidi.h"

#include <array>

namespace carvelle {

namespace {
constexpr int kNoError = 0;
constexpr int kBadDevice = 2;  // the device id names no device
constexpr int kNotOpen = 5;
}  // namespace

WindowsMidi::WindowsMidi() {
  // Without a service both lists stay empty and the counts are 0.
  if (MidiService* service = CurrentMidiService()) {
    inputs_ = service->InputPortNames();
    outputs_ = service->OutputPortNames();
  }
}

WindowsMidiOutput::~WindowsMidiOutput() { Close(); }

void WindowsMidiOutput::Open(int device_id) {
  // Closes any earlier device first; if opening then fails, the object stays closed. A missing
  // service also gives kBadDevice.
  Close();
  MidiService* service = CurrentMidiService();
  open_ = service != nullptr && service->OpenOutput(device_id);
  last_error_ = open_ ? kNoError : kBadDevice;
}

void WindowsMidiOutput::Close() {
  // An object that opened nothing must not close the service's output, for instance from its
  // destructor.
  if (!open_) return;
  open_ = false;
  if (MidiService* service = CurrentMidiService()) service->CloseOutput();
}

void WindowsMidiOutput::SendMessage(int status, int data1, int data2) {
  const std::array<uint8_t, 3> bytes = {static_cast<uint8_t>(status), static_cast<uint8_t>(data1),
                                        static_cast<uint8_t>(data2)};
  // A short message is as long as its status says.
  const size_t length = status >= 0x80 ? 1 + MidiStreamSplitter::DataLength(static_cast<uint8_t>(status)) : 3;
  // A program change (C0) goes out as two bytes, without `data2`; a status below 0x80 sends all
  // three.
  SendData(std::span<const uint8_t>(bytes.data(), length));
}

void WindowsMidiOutput::SendData(std::span<const uint8_t> bytes) {
  if (!open_) {
    last_error_ = kNotOpen;
    return;
  }
  if (MidiService* service = CurrentMidiService()) service->Send(bytes);
  last_error_ = kNoError;
}

WindowsMidiInput::WindowsMidiInput(PortRole role) : role_(role) {}

WindowsMidiInput::~WindowsMidiInput() { Close(); }

void WindowsMidiInput::Open(int device_id, int buffer_size) {
  (void)buffer_size;  // the service keeps its own buffers
  Close();
  MidiService* service = CurrentMidiService();
  open_ = service != nullptr && service->OpenInput(role_, device_id);
  last_error_ = open_ ? kNoError : kBadDevice;
}

void WindowsMidiInput::Start() {
  MidiService* service = CurrentMidiService();
  if (!open_ || service == nullptr) {
    last_error_ = kNotOpen;
    return;
  }
  // A second Start must not connect again, or each message would be raised twice.
  if (!started_) {
    connection_ = QObject::connect(service, &MidiService::PacketReceived, this,
                                   &WindowsMidiInput::Deliver);
    started_ = true;
  }
  last_error_ = kNoError;
}

void WindowsMidiInput::Close() {
  if (started_) QObject::disconnect(connection_);
  started_ = false;
  // Drops a half-received message, so its bytes can't run into the first ones after the next
  // Start.
  splitter_.Reset();
  if (open_) {
    if (MidiService* service = CurrentMidiService()) service->CloseInput(role_);
  }
  open_ = false;
}

void WindowsMidiInput::Deliver(PortRole role, const QByteArray& packet) {
  // The signal carries packets of every role, so those of other inputs are dropped before they
  // reach this splitter.
  if (role != role_) return;
  // The Windows service hands over short messages one at a time and SysEx
  // in buffers; a packet from our service may hold several of either.
  splitter_.Feed(std::span(reinterpret_cast<const uint8_t*>(packet.constData()),
                          static_cast<size_t>(packet.size())),
                [this](std::span<const uint8_t> m) {
                  if (m[0] == 0xF0) {
                    DeviceLongData(QByteArray(reinterpret_cast<const char*>(m.data()),
                                              static_cast<qsizetype>(m.size())));
                  } else {
                    DeviceData(m[0], m.size() > 1 ? m[1] : 0, m.size() > 2 ? m[2] : 0);
                  }
                });
}

}  // namespace carvelle
