#pragma once

#include <QObject>
#include <QString>

namespace carvelle {

// Announces the short texts the status pop-up shows (the computer
// keyboard's octave and velocity steps). One per session (Current()); the
// pop-up is connected to it at start-up, and a text nobody shows is
// dropped.
class StatusTexts : public QObject {
  Q_OBJECT

 public:
  explicit StatusTexts(QObject* parent = nullptr) : QObject(parent) {}

  // This session's announcer.
  static StatusTexts& Current();

 signals:
  void TextShown(const QString& text);
};

}  // namespace carvelle
