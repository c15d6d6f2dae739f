#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "model/SnapshotStore.h"
#include "services/FileChooser.h"

namespace carvelle {
class PictureBook;
class EditBuffer;
class MidiOutput;
}

class DisplayListBox;
class EditorWindow;
class ProgramLibrary;
class QLabel;
class QPushButton;
namespace FileLoading {
class StoredFiles;
}
namespace carvelle {
struct MidiState;
}
namespace QuitSequence {
struct Steps;
}  // namespace QuitSequence

// The Snapshots window: the snapshot list with a "Send" cell per row, the
// File, Edit and Send buttons and a status line. One instance, kept by the
// main window, created on first use and hidden (never destroyed) when closed
// before quit; rows of snapshots added while it is hidden are appended at
// once.
class SnapshotsWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 387;
  static constexpr int kListLeft = 8;
  static constexpr int kListTop = 27;

  // The window `open` keeps, or (when it keeps none) a new one with `host`
  // (the main window, which also tells what reading the stored list met)
  // as its owner, showing and changing `snapshots`, with `stored_files` for
  // the stored list it reads first, `midi` for the notes it silences,
  // `chooser` for the files its File menu saves and loads and `library` for
  // the program clipboard its Copy and Paste use, kept in `open`; brought to
  // the front. A close while the program quits (`quit`) closes it, any other
  // only hides it. A snapshot is taken into and sent as `edit`, the edit
  // buffer; a send while the instrument is not on-line through `output`
  // says so. The caller keeps `open` while the window lives, `snapshots`,
  // `edit`, `stored_files`, `midi`, `output`, `chooser`, `library` and
  // `quit` longer.
  static SnapshotsWindow& Show(carvelle::PictureBook& pictures, QPointer<SnapshotsWindow>& open,
                               SnapshotStore::Snapshots& snapshots, carvelle::EditBuffer& edit,
                               FileLoading::StoredFiles& stored_files, carvelle::MidiState& midi,
                               carvelle::MidiOutput& output, FileChooser::Chooser& chooser,
                               ProgramLibrary& library, const QuitSequence::Steps& quit,
                               EditorWindow* host);

  ~SnapshotsWindow() override;

  DisplayListBox* SnGrid() const { return grid_; }
  QPushButton* PushEdit() const { return edit_; }
  QPushButton* PushSend() const { return send_; }
  QPushButton* PushFile() const { return file_; }
  QLabel* StatusLabel() const { return status_label_; }
  QTimer& StatusTimer() { return status_timer_; }

  // The snapshot the Send button, the contextual menu and the category
  // pop-up act on; -1 until a row was clicked or selected.
  int current_snapshot = -1;
  // The row whose "Program" cell a double click made editable.
  int lastrow = 0;

  // Fills row n from snapshot n.
  void SnapList(int n);
  // Appends the row of snapshot `row`, just added to the list.
  void SnapAdded(int row);
  // Copies of the selected rows' snapshots, in row order (what Copy puts
  // on the library's clipboard).
  std::vector<ProgramRecord> SelectedPrograms() const;
  // The contextual menu's choice: 1 Copy, 2 Paste, 3 Rename.
  void ContextMenuChoice(int tag);

  // Handlers. A cell click answers whether it consumed the click.
  bool SnGridCellClick(int row, int column, bool contextual);
  void SnGridDoubleClick();
  void SnGridChange();
  void SnGridCellLostFocus();
  void RenameOne(const QString& text);
  void PushEditAction();
  void PushSendAction();
  // The File button's menu: 1 Save Programs, 2 Load Programs, 3 Clear.
  void PushFileAction();
  void FileMenuChoice(int tag);
  void StatusTimerAction();
  void ResizeMe();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  SnapshotsWindow(carvelle::PictureBook& pictures, SnapshotStore::Snapshots& snapshots,
                  carvelle::EditBuffer& edit, FileLoading::StoredFiles& stored_files,
                  carvelle::MidiState& midi, carvelle::MidiOutput& output,
                  FileChooser::Chooser& chooser, ProgramLibrary& library,
                  const QuitSequence::Steps& quit, EditorWindow* host);
  void EventOpen();
  // `snap` becomes the edit buffer and goes to the instrument, under the
  // echo guard when `guarded`; the status line says so. Without the
  // instrument the status line and a message say that nothing was sent.
  void SendOne(const ProgramRecord& snap, bool guarded);
  void ContextMenu();
  int SelectedSnap() const;

  DisplayListBox* grid_;
  QPushButton* edit_;
  QPushButton* send_;
  QPushButton* file_;
  QLabel* status_label_;
  QTimer status_timer_;
  bool filling_ = false;
  SnapshotStore::Snapshots& snapshots_;
  carvelle::EditBuffer& edit_buffer_;
  FileLoading::StoredFiles& stored_files_;
  carvelle::MidiState& midi_;
  carvelle::MidiOutput& output_;
  carvelle::PictureBook& pictures_;  // the Send column's mark
  ProgramLibrary& library_;
  FileChooser::Chooser& chooser_;
  const QuitSequence::Steps& quit_;
  EditorWindow* main_window_;  // tells what the stored list's read met
};
