#pragma once

#include <QObject>

namespace carvelle {

// Announces what the exchange of the instrument's global settings changed:
// an edited value, a received dump, the editor's channel following the
// dump. The Session owns one; GlobalSettings emits through the one it is
// handed, the main window's global view is connected to it
// (WindowConnections) and hands it to its controls' edits. While nothing is
// connected an announcement reaches nobody and changes nothing.
class GlobalSettingsSignals : public QObject {
  Q_OBJECT

 public:
  explicit GlobalSettingsSignals(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  // An edit set the drawn control of dump index `index` (0..100) to
  // `value`; the control already holds it, a panel redraws it.
  void ValueChanged(int index, int value);
  // A global-parameters dump reached "MIDI Channel:" with value `channel`;
  // the editor followed it when it is 0 (all channels) to 16. Announced
  // before ValuesReceived of the same dump.
  void ChannelFollowed(int channel);
  // A global-parameters dump was taken into the received values
  // (GlobalSettings::ReceivedValues).
  void ValuesReceived();
};

}  // namespace carvelle
