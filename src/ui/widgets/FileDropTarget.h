#pragma once

#include <QObject>

#include <functional>

#include "format/FileTypes.h"

class QMimeData;
class QWidget;

namespace carvelle {

// Makes a widget a drop target for files of one type: a drag that carries
// at least one local file of that type (by extension) is accepted, every
// other drag is refused before anything runs; a drop hands each such
// file's native path to `dropped`, in order. Owned by the widget.
class FileDropTarget : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const QString& path)>;

  static FileDropTarget* Install(QWidget* widget, const FileTypes::FileType& type,
                                 Handler dropped);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FileDropTarget(QWidget* widget, const FileTypes::FileType& type, Handler dropped);
  QStringList Accepted(const QMimeData* data) const;

  const FileTypes::FileType& type_;
  Handler dropped_;
};

}  // namespace carvelle
