#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QString>

#include <cstdint>
#include <span>

#include "midi/MidiService.h"
#include "midi/MidiStreamSplitter.h"

namespace carvelle {

// Device objects in the shape the Windows port layer (MIDI_PC_Module) works
// with (a listing object, input devices that raise short-data and long-data
// events, an output device), written over MidiService so that the layer runs
// wherever the service does. It is kept so that layer stays built and
// tested; the running program takes the other path (MIDI_OSX_Module,
// Declarations::MACX set at start-up) on every platform.
//
// Every call on a device that is not open does nothing; Lasterror() is 0
// after a call that worked.

// A listing of the input and output devices at the time it was made.
class WindowsMidi {
 public:
  WindowsMidi();
  int NumberOfMidiInputDevices() const { return static_cast<int>(inputs_.size()); }
  int NumberOfMidiOutputDevices() const { return static_cast<int>(outputs_.size()); }
  // The device's name, or an empty text when `index` names no device.
  QString InputDeviceName(int index) const { return inputs_.value(index); }
  QString OutputDeviceName(int index) const { return outputs_.value(index); }
  // The service delivers input through its own event loop; nothing to do.
  void Idle() {}

 private:
  QStringList inputs_;
  QStringList outputs_;
};

class WindowsMidiOutput {
 public:
  WindowsMidiOutput() = default;
  WindowsMidiOutput(const WindowsMidiOutput&) = delete;
  WindowsMidiOutput& operator=(const WindowsMidiOutput&) = delete;
  ~WindowsMidiOutput();

  void Open(int device_id);
  void Close();
  bool IsOpen() const { return open_; }
  int Lasterror() const { return last_error_; }
  void SendMessage(int status, int data1, int data2);
  void SendData(std::span<const uint8_t> bytes);

 private:
  bool open_ = false;
  int last_error_ = 0;
};

// An input device for one role. After Open and Start each received packet
// raises DeviceData for every short message and DeviceLongData for every
// SysEx message (given whole, as the Windows service hands over a buffer).
class WindowsMidiInput : public QObject {
  Q_OBJECT

 public:
  explicit WindowsMidiInput(PortRole role);
  ~WindowsMidiInput() override;

  void Open(int device_id, int buffer_size);
  void Start();
  void Close();
  int Lasterror() const { return last_error_; }

 protected:
  // Status and the two data bytes of one short message; bytes the message
  // lacks are 0.
  virtual void DeviceData(int status, int data1, int data2) = 0;
  virtual void DeviceLongData(const QByteArray& bytes) = 0;

 private:
  void Deliver(PortRole role, const QByteArray& packet);

  PortRole role_;
  bool open_ = false;
  bool started_ = false;
  int last_error_ = 0;
  QMetaObject::Connection connection_;
  MidiStreamSplitter splitter_;
};

}  // namespace carvelle
