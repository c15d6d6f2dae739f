#pragma once

#include <QObject>
#include <QString>

namespace carvelle {

// Announces the captions of the Edit menu's Undo and Redo entries as the
// undo history changes them ("Undo Filter Change", "Can't Redo"). The
// Session owns one and hands it to the undo history; what shows the
// captions connects to it.
class UndoCaptions : public QObject {
  Q_OBJECT

 public:
  explicit UndoCaptions(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  void UndoCaptionChanged(const QString& caption);
  void RedoCaptionChanged(const QString& caption);
};

}  // namespace carvelle
