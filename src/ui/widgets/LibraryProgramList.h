#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "format/Status.h"
#include "services/FileChooser.h"
#include "ui/widgets/ProgramDragList.h"

namespace carvelle {
class PictureBook;
class EditBuffer;
}

class ProgramRecord;
namespace carvelle {
class LibrarySignals;
class ProgramWriteQueue;
struct ProgramSelection;
}  // namespace carvelle
namespace ProgramListViews {
struct ListState;
}

// The bank manager's list of one library category: one row per record of
// the current category of the library it is made with, each painted by the
// library (ROW_BOX_*) in the style of the row height.
// Selecting a row auditions it when the host's auto audition is on;
// otherwise each row carries a send mark that auditions its record. The
// selected records are dragged out as "Obj_Library" (copies in the
// library's drag list); the list takes library files and dragged programs.
// Its commands copy, cut, paste, delete, rename, move, add and write
// library records; every command that changes the library or the current
// category announces CategoryChanged, on which the host shows the category
// again (DisplayCategory). The library must outlive the list. Its loads,
// its New and the rename of a record announce the library's changes
// through the announcer it is made with,
// which must outlive it, and ask for their files through the chooser it is
// made with, which must outlive it too; its rows take the row height of the
// list views it is made with, which must outlive it as well; its records
// go into bank slots through the write queue it is made with, which must
// outlive it and whose stored banks its bank copies read, and into the current bank of the
// selection it is made with (the MIDI state's), which must outlive it too. It asks and tells
// through the questions it is made with, which must outlive it, and auditions and sends into
// the edit buffer it is made with, which must outlive it too. Created with the bank manager
// window.
class LibraryProgramList : public carvelle::ProgramDragList {
  Q_OBJECT

 public:
  LibraryProgramList(carvelle::PictureBook& pictures, ProgramLibrary& library,
                     carvelle::LibrarySignals& library_signals, FileChooser::Chooser& chooser,
                     const ProgramListViews::ListState& list_views,
                     carvelle::ProgramWriteQueue& queue,
                     const carvelle::ProgramSelection& selection, carvelle::Questions& questions,
                     carvelle::EditBuffer& edit, QWidget* parent = nullptr);

  // The category the host's move command uses; the list never reads it.
  int move_category = 0;

  // ---- Display ----

  // Makes `category` current and shows its records; an empty category
  // hides the list. Then fits the height and switches the scroll bar on.
  void DisplayCategory(int category);
  // Fits the height to the rows within the host's height: n x h + 4 while
  // that is below parent height - top - 20 (scroll bar off), else that
  // room (scroll bar on).
  void SetHeight();
  // "(" + number of records + ")", or "-" for an empty category.
  QString CategorySizeText(int category) const;
  // Makes `category` current, raises change_category and scrolls to the top.
  void SelectCurCat(int category);
  // Selects the current index again (an auto audition sends it again).
  void RefreshMe();

  // ---- Auditions ----

  // With auto audition on: the record of `row` goes to the instrument's
  // edit buffer and the editor's.
  void ChangeLibSelection(int row);
  // The same with auto audition off (the send mark).
  void SendLibSelection(int row);
  // With auto audition on, SEND of the current index.
  void Action();
  // library.SendItem of `row` of the current category.
  void Send(int row);

  // ---- Rows ----

  bool Assert() const;
  // True when `row` is no row of the list.
  bool NotAsserted(int row) const;
  std::vector<int> GetSelected() const { return SelectedRows(); }
  QString GetName(int row) const;
  // The send area of a row of height h in a list `width` wide: from (240,
  // 8) to (283, 22) for h = 48, else from (width - 80, (h - 15) / 2), 43 by
  // 15, edges excluded except y 8 and 22. x, y inside the cell.
  static bool InSendArea(int width, int h, int x, int y);

  // ---- Commands ----

  // The context menu at (x, y) of the list.
  void PopUp(int x, int y);
  // The Rename dialog for the current index.
  void RenameItem();
  void CopySelected();
  void DeleteSelected();
  void DeleteCurrentCategory();
  void DeleteAll();
  // Moves the selected records to the end of `target` (byte 413 becomes
  // target); one moved record makes target current.
  void MoveSelectedTo(int target);
  // Adds a 4096-byte record (other sizes change nothing) to `category`,
  // which becomes current.
  void AddProgram(QByteArray record, int category);
  void AddPrograms(const std::vector<ProgramRecord>& programs, int category);
  // Stored programs (bank, bank_slots[k]) into `category`, or each into its own
  // category when category is below 0.
  void AddBankPrograms(const std::vector<int>& bank_slots, int bank, int category);
  void AddCopiedPrograms(int category);
  void AddDraggedPrograms(int category);
  // The whole current bank after the question; false for Cancel.
  bool AddCurrentBank();
  // The selected records into the current bank from slot `slot` on (the
  // host's selected one), after the write dialog.
  void WriteSelectedToBank(int slot);

  // ---- Files ----

  void NewLibrary();
  void LoadLibraryPrgAs(const QString& path);
  void LoadLibraryPrgImportAs(const QString& path);
  // A dropped file: read whole and imported.
  void DropFileToLib(const QString& path, int action, const QString& kind, int bank);

 signals:
  // The library or its current category changed.
  void CategoryChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const override;
  carvelle::DrawnTexts CellTexts(int row, bool selected, QSize size) const override;
  void EventChange() override;
  bool EventMouseDown(int x, int y, bool contextual) override;
  void EventDoubleClick() override { RenameItem(); }
  void AddSelectionToDrag() override;
  void DropFile(const QString& path, Qt::DropAction action) override;
  void DropPrograms(const QMimeData& mime) override;

 private:
  // The cell click of the send mark: true when it took the press.
  bool EventCellClick(int row, int x, int y);
  // Sends a copy of record `row` between setting and clearing the echo
  // guard.
  void Audition(int row);
  // "n  name" of a row.
  QString Label(int row) const;
  // Shows a failure's reason, or after a success its note (when any).
  void Tell(const carvelle::Status& status, const QString& note) const;

  carvelle::LibrarySignals& library_signals_;
  FileChooser::Chooser& chooser_;
  const ProgramListViews::ListState& list_views_;
  carvelle::ProgramWriteQueue& queue_;
  const carvelle::ProgramSelection& selection_;
  carvelle::Questions& questions_;
  carvelle::EditBuffer& edit_;
  bool opened_ = false;
};
