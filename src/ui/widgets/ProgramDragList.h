#pragma once

#include <QString>
#include <QStringList>

#include "model/Question.h"
#include "ui/widgets/ProgramListBox.h"

namespace carvelle {
class PictureBook;
}

class ProgramLibrary;
namespace FileTypes {
struct FileType;
}

namespace carvelle {

// A program list whose rows drag out as programs and that takes programs
// dragged from other lists and files of one type. A drag carries the
// programs in the drag list of the library it is made with and the list's
// own text; a drop of the list's own drag back onto it does nothing.
class ProgramDragList : public ProgramListBox {
  Q_OBJECT

 public:
  // True from a drag's start in this list until that drag ends.
  bool dragging = false;

  // Set by the host while its auto switch is on (the bank manager's "Use
  // Loaded Data" or "Auto Audition"): a selected row then goes to the edit
  // buffer at once. Off at first.
  void SetAuto(bool on) { auto_ = on; }

 protected:
  // `library`: whose drag list a drag fills, which must outlive the list;
  // `drag_text`: what a drag of its rows carries as text; `files`: the file
  // type the list takes.
  ProgramDragList(carvelle::PictureBook& pictures, ProgramLibrary& library, QWidget* parent,
                  const QString& drag_text, const FileTypes::FileType& files);

  bool Auto() const { return auto_; }
  // The pop-up menu of `texts` at (x, y) of the list, placed on the screen;
  // the chosen index.
  int PopMenuAt(const Questions& questions, const QStringList& texts, int x, int y) const;

  // Adds the programs of the selected rows to the library's drag list.
  virtual void AddSelectionToDrag() = 0;
  // The first readable file of a drop, at `path`.
  virtual void DropFile(const QString& path, Qt::DropAction action) = 0;
  // A drop of programs dragged from another list.
  virtual void DropPrograms(const QMimeData& mime) = 0;

  bool EventDragRow(int row, QMimeData& mime, QImage& picture) final;
  void DropReceived(const QMimeData& mime, Qt::DropAction action) final;
  bool AcceptsFiles(const QMimeData& mime) const final;
  void DragEnded() final { dragging = false; }

  ProgramLibrary& library_;

 private:
  QString drag_text_;
  const FileTypes::FileType& files_;
  bool auto_ = false;

 protected:
  carvelle::PictureBook& pictures_;
};

}  // namespace carvelle
