/*
 * Lets a widget take dropped files by filtering its events. Enter, move and drop each run the same
 * Accepted test, so a drag is refused when none of its files fits the type; a drop hands a path to
 * the handler.
 */
#include "ui/widgets/FileDropTarget.h"
#include "services/FilePaths.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace carvelle {

FileDropTarget* FileDropTarget::Install(QWidget* widget, const FileTypes::FileType& type,
                                        Handler dropped) {
  // The widget is the parent and deletes the filter with itself, so the caller need not keep the
  // pointer.
  return new FileDropTarget(widget, type, std::move(dropped));
}

FileDropTarget::FileDropTarget(QWidget* widget, const FileTypes::FileType& type,
                               Handler dropped)
    : QObject(widget), type_(type), dropped_(std::move(dropped)) {
  widget->setAcceptDrops(true);
  widget->installEventFilter(this);
}

QStringList FileDropTarget::Accepted(const QMimeData* data) const {
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (!FilePaths::CheckPath(url)) continue;
    const QString path = FilePaths::GetFolderPath(url);
    if (type_.Accepts(path)) paths << path;
  }
  return paths;
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (Accepted(drag->mimeData()).isEmpty()) {
        drag->ignore();
      } else {
        drag->acceptProposedAction();
      }
      // Returning true ends the event here, so the widget's own drag handlers do not see it.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList paths = Accepted(drop->mimeData());
      if (paths.isEmpty()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // When several fitting files are dropped together, the first in the order of the URLs is
      // handed over and the others are ignored.
      dropped_(paths.first());
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace carvelle
