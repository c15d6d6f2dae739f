/*
 * Fills outgoing drags with the selected programs and sorts incoming drops into files and
 * programs. EventDragRow sets the dragging flag and has the subclass fill the library's drag list;
 * DropReceived uses the flag to recognise the list's own drag. Other drops go to the subclass
 * through DropFile or DropPrograms.
 */
#include "ui/widgets/ProgramDragList.h"

#include <QImage>
#include <QMimeData>
#include <QUrl>

#include "format/FileTypes.h"
#include "model/Question.h"
#include "pictures/PictureBook.h"
#include "services/CurrentProgram.h"
#include "services/FilePaths.h"
#include "services/ProgramLibrary.h"
#include "ui/widgets/ProgramDragPicture.h"

namespace carvelle {

ProgramDragList::ProgramDragList(carvelle::PictureBook& pictures, ProgramLibrary& library,
                                 QWidget* parent, const QString& drag_text,
                                 const FileTypes::FileType& files)
    : ProgramListBox(parent),
      library_(library),
      drag_text_(drag_text),
      files_(files),
      pictures_(pictures) {}

int ProgramDragList::PopMenuAt(const Questions& questions, const QStringList& texts, int x,
                               int y) const {
  const QPoint at = mapToGlobal(QPoint(x, y));
  return CurrentProgram::PopMenu(questions, texts, at.x(), at.y());
}

bool ProgramDragList::EventDragRow(int row, QMimeData& mime, QImage& picture) {
  dragging = true;
  // AddSelectionToDrag only adds, so programs left from an earlier drag would otherwise be carried
  // along.
  library_.dragged.clear();
  AddSelectionToDrag();
  if (library_.DragCount() == 0) return false;
  mime.setText(drag_text_);
  picture = carvelle::ProgramDragPicture(pictures_, library_.category_names, library_.dragged, row,
                                         width(), DefaultRowHeight());
  return true;
}

bool ProgramDragList::AcceptsFiles(const QMimeData& mime) const {
  // One URL of the right type is enough to accept the whole drop.
  for (const QUrl& url : mime.urls()) {
    if (files_.Accepts(FilePaths::GetFolderPath(url))) return true;
  }
  return false;
}

void ProgramDragList::DropReceived(const QMimeData& mime, Qt::DropAction action) {
  if (dragging) {
    dragging = false;
    return;
  }
  // The first URL that passes CheckPath ends the drop, and further files are ignored. Only when
  // none passes is the drop treated as programs.
  for (const QUrl& url : mime.urls()) {
    if (!FilePaths::CheckPath(url)) continue;
    DropFile(FilePaths::GetFolderPath(url), action);
    return;
  }
  DropPrograms(mime);
}

}  // namespace carvelle
