#pragma once

#include <QObject>
#include <QString>

namespace carvelle {

// Announces the short texts the status pop-up shows (the computer
// keyboard's octave and velocity steps). The MIDI state owns one, beside the
// player's marks of the keys (MidiState::status_texts); the shortcuts emit
// through the MIDI state they are handed, the pop-up is connected to it at
// start-up, and a text nobody shows is dropped.
class StatusTexts : public QObject {
  Q_OBJECT

 public:
  explicit StatusTexts(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  void TextShown(const QString& text);
};

}  // namespace carvelle
