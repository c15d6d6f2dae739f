/*
 * Shows the snapshot list in a four-column table and turns clicks, keys and menu choices into
 * sends, renames, category changes and file commands. The constructor asks for the stored list,
 * then fills the rows, and only then connects to the snapshot announcer. Mouse presses pass
 * through eventFilter, which runs the click handlers before the table sees them. A row is tied to
 * its snapshot by the number in its first cell, one more than the index. The click, Send and
 * context menu paths share current_snapshot, while filling_ separates the window's own cell writes
 * from a user's rename.
 */
#include "ui/app/SnapshotsWindow.h"

#include <QAbstractItemDelegate>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/MidiOutput.h"
#include "pictures/PictureBook.h"
#include "services/ComputerKeyboardPlayer.h"
#include "services/FileCommands.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramLibrary.h"
#include "services/QuitSequence.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/StoredSnapshots.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/CategoryMenu.h"
#include "ui/widgets/DisplayListBox.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/ProgramNameField.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/ToolWindow.h"

namespace {

// The first layout and ResizeMe must agree: at 387 by 389 the list is 387 - 2 * 8 = 371 wide,
// which is kListWidth, and 389 - 27 - 14 = 348 high.
constexpr int kHeight = 389;
constexpr int kMinHeight = 312;
constexpr int kMaxHeight = 32000;
constexpr int kListWidth = 371;
constexpr int kListBottomGap = 14;
constexpr int kStatusMs = 1000;

enum Column { kNumber = 0, kProgram = 1, kCategory = 2, kSend = 3 };
enum FileTag { kSavePrograms = 1, kLoadPrograms = 2, kClearList = 3 };
enum ContextTag { kCopy = 1, kPaste = 2, kRename = 3 };

QPushButton* Button(const char* caption, int left, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setGeometry(left, 3, 56, 20);
  QFont font = button->font();
  font.setPointSize(11);
  button->setFont(font);
  return button;
}

}  // namespace

SnapshotsWindow& SnapshotsWindow::Show(carvelle::PictureBook& pictures,
                                       QPointer<SnapshotsWindow>& open,
                                       SnapshotStore::Snapshots& snapshots,
                                       carvelle::EditBuffer& edit,
                                       FileLoading::StoredFiles& stored_files,
                                       carvelle::MidiState& midi, carvelle::MidiOutput& output,
                                       FileChooser::Chooser& chooser, ProgramLibrary& library,
                                       const QuitSequence::Steps& quit, EditorWindow* host) {
  // QPointer turns null when its window is destroyed, so the next call builds a new window instead
  // of using a dangling pointer; a hidden window is found again with its rows.
  if (open.isNull()) {
    open = new SnapshotsWindow(pictures, snapshots, edit, stored_files, midi, output, chooser,
                               library, quit, host);
  }
  open->show();
  open->raise();
  open->activateWindow();
  return *open;
}

SnapshotsWindow::SnapshotsWindow(carvelle::PictureBook& pictures,
                                 SnapshotStore::Snapshots& snapshots, carvelle::EditBuffer& edit,
                                 FileLoading::StoredFiles& stored_files, carvelle::MidiState& midi,
                                 carvelle::MidiOutput& output, FileChooser::Chooser& chooser,
                                 ProgramLibrary& library, const QuitSequence::Steps& quit,
                                 EditorWindow* host)
    : QWidget(host, Qt::Window),
      grid_(new DisplayListBox(pictures, this)),
      edit_(Button("Edit", 256, this)),
      send_(Button("Send", 322, this)),
      file_(Button("File", 8, this)),
      status_label_(new QLabel(QStringLiteral("-"), this)),
      snapshots_(snapshots),
      edit_buffer_(edit),
      stored_files_(stored_files),
      midi_(midi),
      output_(output),
      pictures_(pictures),
      library_(library),
      chooser_(chooser),
      quit_(quit),
      main_window_(host) {
  setWindowTitle(QStringLiteral("Snapshots"));
  setMinimumSize(kWidth, kMinHeight);
  setMaximumSize(kWidth, kMaxHeight);
  resize(kWidth, kHeight);

  grid_->setGeometry(kListLeft, kListTop, kListWidth, kHeight - kListTop - kListBottomGap);
  grid_->setColumnCount(4);
  grid_->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Program"),
                                    QStringLiteral("Category"), QStringLiteral("Send")});
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Must follow the call above, which sets every column to Fixed. Category takes what the other
  // three leave: 371 - (38 + 160 + 55) = 118, less the frame and any scroll bar.
  grid_->horizontalHeader()->setSectionResizeMode(kCategory, QHeaderView::Stretch);
  grid_->setColumnWidth(kNumber, 38);
  grid_->setColumnWidth(kProgram, 160);
  grid_->setColumnWidth(kSend, 55);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setDragEnabled(false);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The viewport, not the table widget itself, receives the mouse events over the cells, so the
  // filter has to sit there.
  grid_->viewport()->installEventFilter(this);
  grid_->setItemDelegate(new carvelle::ProgramNameCells(kProgram, grid_));
  // itemChanged also fires when SnapList writes cells; without the filling_ test each fill would
  // be taken for a rename.
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_ && item->column() == kProgram) RenameOne(item->text());
  });
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &SnapshotsWindow::SnGridChange);
  // Needs the delegate set above: itemDelegate() returns the one in place at this moment, and a
  // delegate set later would not be connected.
  connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          &SnapshotsWindow::SnGridCellLostFocus);

  send_->setDefault(true);
  status_label_->setGeometry(80, 1, 172, 20);
  QPalette white = status_label_->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  status_label_->setPalette(white);
  QFont small = status_label_->font();
  small.setPointSize(10);
  status_label_->setFont(small);
  status_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  status_timer_.setSingleShot(true);
  status_timer_.setInterval(kStatusMs);
  connect(&status_timer_, &QTimer::timeout, this, &SnapshotsWindow::StatusTimerAction);
  connect(edit_, &QPushButton::clicked, this, &SnapshotsWindow::PushEditAction);
  connect(send_, &QPushButton::clicked, this, &SnapshotsWindow::PushSendAction);
  connect(file_, &QPushButton::clicked, this, &SnapshotsWindow::PushFileAction);

  // The File button's open: the stored list is read now unless it was.
  carvelle::PreLoadSnapshots(stored_files_, host);
  EventOpen();
}

SnapshotsWindow::~SnapshotsWindow() = default;

// Rebuilds the rows from nothing. Each row has to be inserted before SnapList fills it, because
// SnapList returns early for a row the grid does not have.
void SnapshotsWindow::EventOpen() {
  current_snapshot = -1;
  grid_->setRowCount(0);
  for (int i = 0; i < snapshots_.list.snapshot_count; ++i) {
    grid_->insertRow(i);
    SnapList(i);
  }
  carvelle::ConnectSnapshotsWindow(*this, snapshots_.announcer);
}

// Walks the rows from the top, so the result follows row order. A row whose number names no valid
// snapshot is skipped, and no selection gives an empty vector.
std::vector<ProgramRecord> SnapshotsWindow::SelectedPrograms() const {
  std::vector<ProgramRecord> programs;
  for (int row = 0; row < grid_->rowCount(); ++row) {
    const QTableWidgetItem* number = grid_->item(row, kNumber);
    if (number == nullptr || !number->isSelected()) continue;
    const int snap = number->text().toInt() - 1;
    if (SnapshotStore::IsValid(snapshots_, snap))
      programs.push_back(snapshots_.list.snapshot_programs[static_cast<size_t>(snap)]);
  }
  return programs;
}

// Row and snapshot share the index n, so both must exist; otherwise nothing changes. Calling it
// again refreshes a row: setItem deletes the cell it replaces, and the new cells carry no editable
// flag.
void SnapshotsWindow::SnapList(int n) {
  if (n < 0 || n >= grid_->rowCount() || n >= snapshots_.list.snapshot_count) return;
  const ProgramRecord& snap = snapshots_.list.snapshot_programs[static_cast<size_t>(n)];
  filling_ = true;
  const auto cell = [this, n](int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    grid_->setItem(n, column, item);
  };
  cell(kNumber, QString::number(n + 1));
  cell(kProgram, snap.Name());
  cell(kCategory, snap.Category(library_.category_names));
  // The Send cell shows the send mark of the other program lists: a click
  // on it sends the row.
  cell(kSend, QString());
  grid_->item(n, kSend)->setData(Qt::DecorationRole, QPixmap::fromImage(pictures_.SendPhUp()));
  grid_->item(n, kSend)->setToolTip(QStringLiteral("Send"));
  filling_ = false;
}

// Expects `row` to be the current row count: with 4 rows, snapshot 4 gets a new row at 4, which
// SnapList then finds and fills.
void SnapshotsWindow::SnapAdded(int row) {
  grid_->insertRow(grid_->rowCount());
  SnapList(row);
}

int SnapshotsWindow::SelectedSnap() const {
  const QList<QTableWidgetItem*> selected = grid_->selectedItems();
  if (selected.isEmpty()) return -1;
  const QTableWidgetItem* number = grid_->item(selected.first()->row(), kNumber);
  return number == nullptr ? -1 : number->text().toInt() - 1;
}

// True asks the event filter to open the context menu and swallow the press; false lets the table
// handle it too, which moves the selection. rowAt gives -1 below the last row, so such a click
// does nothing here.
bool SnapshotsWindow::SnGridCellClick(int row, int column, bool contextual) {
  if (carvelle::FollowingOutsideChange(&edit_buffer_) || row < 0 || row >= grid_->rowCount())
    return false;
  const QTableWidgetItem* number = grid_->item(row, kNumber);
  if (number == nullptr) return false;
  current_snapshot = number->text().toInt() - 1;
  // Returns before the validity test and the silencing below; ContextMenu tests the index itself
  // and disables Copy and Rename when it is invalid.
  if (contextual) return true;
  if (!SnapshotStore::IsValid(snapshots_, current_snapshot)) return false;
  const ProgramRecord& snap =
      snapshots_.list.snapshot_programs[static_cast<size_t>(current_snapshot)];
  if (column == kCategory) {
    const int category = carvelle::PopUpCategoryMenu(chooser_.questions(), library_.category_names);
    if (category >= 0) {
      SnapshotStore::SetCategory(snapshots_, current_snapshot, category);
      SnapList(current_snapshot);
    }
  } else if (column == kSend) {
    status_timer_.start();
    SendOne(snap, true);
  }
  // Every left click ends with All Notes Off, after any send.
  ComputerKeyboardPlayer::SetSilence(midi_);
  return false;
}

// The first press of the double click has already selected the row, so the selection tells which
// cell to edit.
void SnapshotsWindow::SnGridDoubleClick() {
  const QList<QTableWidgetItem*> selected = grid_->selectedItems();
  if (selected.isEmpty()) return;
  current_snapshot = SelectedSnap();
  if (!SnapshotStore::IsValid(snapshots_, current_snapshot)) return;
  lastrow = selected.first()->row();
  QTableWidgetItem* name = grid_->item(lastrow, kProgram);
  if (name == nullptr) return;
  // editItem opens an editor only on an editable item, so the flag comes first;
  // SnGridCellLostFocus finds the cell through lastrow and takes the flag away again.
  name->setFlags(name->flags() | Qt::ItemIsEditable);
  grid_->editItem(name);
}

void SnapshotsWindow::SnGridChange() {
  const int selected = SelectedSnap();
  // An empty selection names no snapshot, so nothing can be sent then.
  current_snapshot = selected;
}

// Runs when the delegate closes its editor. The rows may be gone by then, so an empty grid or a
// missing cell is passed over.
void SnapshotsWindow::SnGridCellLostFocus() {
  if (grid_->rowCount() == 0) return;
  if (QTableWidgetItem* name = grid_->item(lastrow, kProgram)) {
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
  }
}

void SnapshotsWindow::RenameOne(const QString& text) {
  const int snap = SelectedSnap();
  if (!SnapshotStore::IsValid(snapshots_, snap)) return;
  SnapshotStore::Rename(snapshots_, snap, text);
}

// Loads the selected snapshot into the edit buffer without SendOne, so neither the status line nor
// the not-sent message appears, then hides the window.
void SnapshotsWindow::PushEditAction() {
  const int snap = SelectedSnap();
  if (!SnapshotStore::IsValid(snapshots_, snap)) return;
  edit_buffer_.program().SendEditProgram(
      snapshots_.list.snapshot_programs[static_cast<size_t>(snap)], true);
  hide();
}

void SnapshotsWindow::PushSendAction() {
  if (current_snapshot < 0) return;
  // The selection is read again because a context click sets current_snapshot without moving the
  // selection.
  current_snapshot = SelectedSnap();
  if (!SnapshotStore::IsValid(snapshots_, current_snapshot)) return;
  SendOne(snapshots_.list.snapshot_programs[static_cast<size_t>(current_snapshot)], false);
}

// Asks once, before the send, whether the instrument is on-line, so the status text and the
// message agree. SendEditProgram runs either way, which is why the message can say that the
// snapshot is now being edited.
void SnapshotsWindow::SendOne(const ProgramRecord& snap, bool guarded) {
  const bool on_line = output_.InstrumentOnLine();
  const QString name = snap.TrimName();
  status_label_->setText((on_line ? QStringLiteral("Sent: ") : QStringLiteral("Not sent: ")) +
                         name);
  {
    // The inner block ends this object's life before the message. A click in the Send column
    // passes `guarded` as true, the Send button as false.
    const carvelle::ChangeOriginScope shown(guarded ? &edit_buffer_ : nullptr,
                                            carvelle::ChangeOrigin::kShown);
    edit_buffer_.program().SendEditProgram(snap, true);
  }
  // The message waits until the send is done and the echo guard is off.
  if (!on_line) {
    carvelle::TellNotSent(chooser_.questions(),
                          QStringLiteral("You are now editing the snapshot \"%1\".").arg(name));
  }
}

void SnapshotsWindow::PushFileAction() {
  carvelle::MenuItem menu;
  menu.AddItem(QStringLiteral("Save Programs"), kSavePrograms);
  menu.AddItem(QStringLiteral("Load Programs"), kLoadPrograms);
  menu.AddSeparator();
  menu.AddItem(QStringLiteral("Clear the list"), kClearList);
  FileMenuChoice(chooser_.questions().PopUpMenu(menu, 0));
}

void SnapshotsWindow::FileMenuChoice(int tag) {
  switch (tag) {
    case kSavePrograms:
      (void)FileCommands::SaveSnapShots(chooser_, stored_files_);
      break;
    case kLoadPrograms:
      (void)FileCommands::LoadSnapShots(chooser_, stored_files_);
      break;
    case kClearList:
      SnapshotStore::Clear(snapshots_);
      grid_->setRowCount(0);
      break;
    default:
      break;
  }
}

void SnapshotsWindow::ContextMenu() {
  // Copy and Paste go through the library's program clipboard; Rename
  // through the rename dialog.
  const bool valid = SnapshotStore::IsValid(snapshots_, current_snapshot);
  // The label brings its own leading space, so an invalid snapshot leaves a bare, disabled "Copy"
  // or "Rename" with no trailing blank.
  const QString label =
      valid ? QStringLiteral(" ") + SnapshotStore::Label(snapshots_, current_snapshot) : QString();
  const ProgramLibrary& library = library_;
  carvelle::MenuItem menu;
  menu.AddItem(QStringLiteral("Copy") + label, kCopy).SetEnabled(valid);
  menu.AddItem(library.CopyCount() > 0 ? QStringLiteral("Paste ") + library.CopyRangeString(true)
                                        : QStringLiteral("Paste"),
               kPaste)
      .SetEnabled(library.CopyCount() > 0);
  menu.AddItem(QStringLiteral("Rename") + label, kRename).SetEnabled(valid);
  ContextMenuChoice(chooser_.questions().PopUpMenu(menu, 0));
}

// Checks the index again, because a caller can pass a tag without the menu and its disabled items.
void SnapshotsWindow::ContextMenuChoice(int tag) {
  if (tag == kCopy && SnapshotStore::IsValid(snapshots_, current_snapshot)) {
    library_.CopyAddPrograms(SelectedPrograms(), true);
  } else if (tag == kPaste) {
    // Pasting keeps the clipboard: a second paste adds the same programs again.
    for (const ProgramRecord& program : library_.clipboard) {
      carvelle::AddSnapshot(stored_files_, snapshots_, program, main_window_);
    }
  } else if (tag == kRename && SnapshotStore::IsValid(snapshots_, current_snapshot)) {
    // A copy of the index, so that the row filled after the dialog is the renamed one even if
    // current_snapshot changes meanwhile.
    const int snap = current_snapshot;
    RenameDialog::Get(chooser_.questions(), library_.category_names)
        ->SetRenameSnapshot(snapshots_, snap);
    SnapList(snap);
  }
}

void SnapshotsWindow::StatusTimerAction() { status_label_->clear(); }

void SnapshotsWindow::ResizeMe() {
  grid_->setGeometry(kListLeft, kListTop, width() - 2 * kListLeft, height() - kListTop - kListBottomGap);
}

bool SnapshotsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      // On macOS Qt reports the Control key as MetaModifier, so a Control-click counts as a
      // context click there.
      const bool contextual = mouse->button() == Qt::RightButton ||
                              (mouse->button() == Qt::LeftButton &&
                               (mouse->modifiers() & Qt::MetaModifier) != 0);
      // The position is in viewport coordinates, as rowAt and columnAt expect. Swallowing a
      // context press keeps the table from changing the selection.
      if (SnGridCellClick(grid_->rowAt(at.y()), grid_->columnAt(at.x()), contextual)) {
        ContextMenu();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      SnGridDoubleClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SnapshotsWindow::keyPressEvent(QKeyEvent* event) {
  if (!carvelle::HandToShortcuts(midi_, *event, false)) QWidget::keyPressEvent(event);
}

// Lightness runs from 0 to 255, so below 128 means a dark palette. In a light one the black fill
// gives the white status text its contrast.
void SnapshotsWindow::paintEvent(QPaintEvent*) {
  // Dark mode shows the system's own window background.
  if (palette().color(QPalette::Window).lightness() < 128) return;
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
}

// Keeps the list's margins at any height: a window 500 high gives a list of 500 - 27 - 14 = 459.
void SnapshotsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeMe();
}

void SnapshotsWindow::closeEvent(QCloseEvent* event) {
  carvelle::CloseOrHide(*this, *event, quit_.quit_confirmed);
}
