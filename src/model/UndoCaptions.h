#pragma once

#include <QObject>
#include <QString>

namespace carvelle {

// Announces the captions of the Edit menu's Undo and Redo entries as the
// undo history changes them ("Undo Filter Change", "Can't Redo"). One per
// session (Current()); what shows the captions connects to it.
class UndoCaptions : public QObject {
  Q_OBJECT

 public:
  explicit UndoCaptions(QObject* parent = nullptr) : QObject(parent) {}

  // This session's announcer.
  static UndoCaptions& Current();

 signals:
  void UndoCaptionChanged(const QString& caption);
  void RedoCaptionChanged(const QString& caption);
};

}  // namespace carvelle
