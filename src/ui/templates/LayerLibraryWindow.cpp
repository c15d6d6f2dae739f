/*
 * Lists stored programs with the names of both layers and copies a chosen layer into the edit
 * program. A bank or category button leads to PopulateList, which refills the grid's row_banks and
 * row_programs; SourceLayerList finds each row's program through these two. A click in the grid
 * leaves the row in selected_row and the layer in from_current_layer, and SendClicked joins them
 * for ImportLayer. The static functions reach the one window through KeptWindows.
 */
#include "ui/templates/LayerLibraryWindow.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/LayerLibrary.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/LayerGrid.h"
#include "ui/widgets/ListWindow.h"

namespace {

// Distance from the top of one send button to the top of the other; with buttons 18 high, 12
// pixels stay free between them.
constexpr int kSendGap = 30;

// The list of layers to copy from: row r names program (row_banks[r],
// row_programs[r]) of the stored banks `banks`, which must outlive it:
// number, "A:", "B:", the program's name and its layer B name.
class SourceLayerList : public LayerGrid {
 public:
  SourceLayerList(carvelle::PictureBook& pictures, const EditorMemory::ProgramBanks& banks,
                  QWidget* parent)
      : LayerGrid(pictures, parent), banks_(banks) {}

  // Looks the program up in the banks on every call and keeps no copy of its names. Rows count
  // from 0 but are numbered from 1, and a row beyond the list gives an empty caption.
  QString CellCaption(int row, int column) const override {
    if (row < 0 || row >= static_cast<int>(row_banks.size())) return QString();
    // Only the length of row_banks was tested, so row_programs must have an entry for each of its
    // rows.
    const auto& p = banks_[static_cast<size_t>(row_banks[static_cast<size_t>(row)])]
                          [static_cast<size_t>(row_programs[static_cast<size_t>(row)])];
    switch (column) {
      case 0:
        return QString::number(row + 1);
      case 1:
        return QStringLiteral("A:");
      case 2:
        return QStringLiteral("B:");
      case 3:
        return p.Name();
      case 4:
        return p.LayerNameB();
      default:
        return QString();
    }
  }

 private:
  const EditorMemory::ProgramBanks& banks_;
};

}  // namespace

LayerLibraryWindow::LayerLibraryWindow(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                                       const ProgramLibrary& library,
                                       const carvelle::Questions& questions,
                                       const EditorMemory::ProgramBanks& banks, ProgramRecord& edit)
    : carvelle::ToolWindow(midi),
      pictures_(pictures),
      library_(library),
      questions_(questions),
      stored_banks_(banks),
      edit_(edit) {
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Copy Layer from other Programs"));
  setMinimumSize(300, 100);
  setMaximumSize(32000, 32000);
  resize(348, 491);
  setFocusPolicy(Qt::StrongFocus);

  // Button 0 sits kSendGap above button 1, the same spacing that ResizeMe keeps later.
  for (int index : {1, 0}) {
    auto* b = new CommandButton(pictures_, this, index);
    b->SetBounds(258, index == 1 ? 446 : 416, 63, 18);
    b->SetMe(index == 0 ? QStringLiteral("SEND to A") : QStringLiteral("SEND to B"),
             CommandButton::kRaiseChanged, 202);
    connect(b, &CommandButton::Changed, this, [this, index] { SendClicked(index); });
    send_[index] = b;
  }
  grid_ = new SourceLayerList(pictures_, stored_banks_, this);
  grid_->setGeometry(6, 90, 234, 394);
  grid_->SetStyle();
  connect(grid_, &LayerGrid::ValueChanged, this, &LayerLibraryWindow::LayerChosen);
  // Each button is stored under its index, and the same index is what its click hands to
  // PopulateList.
  auto add_bank_button = [this](int index, int left, int top, int width, const QString& caption) {
    auto* b = new CommandButton(pictures_, this, index);
    b->SetBounds(left, top, width, 18);
    b->SetMe(QString(), CommandButton::kRaiseChanged, 203);
    b->SetCaption(caption);
    connect(b, &CommandButton::Changed, this, [this, index] { PopulateList(index); });
    banks_[index] = b;
  };
  const int lefts[] = {9, 63, 117, 171};
  // The column is i % 4 and the first two rows split at 4: bank 5 lands at left 63, top 49. Banks
  // 8 to 11 follow below as a third row at top 69.
  for (int i = 0; i < 8; ++i) {
    add_bank_button(i, lefts[i % 4], i < 4 ? 28 : 49, 50, carvelle::BankName(i, carvelle::BankNameForm::kLabel));
  }
  label_ = new QLabel(QStringLiteral("Copy from:"), this);
  label_->setGeometry(9, 7, 84, 20);
  label_->setFont(QFont(QStringLiteral("Arial"), 12));
  label_->setStyleSheet(QStringLiteral("color: #E0E0E0; background: transparent;"));
  add_bank_button(kByCategory, 117, 7, 104, QStringLiteral("By Category"));
  for (int i = 8; i < 12; ++i) {
    add_bank_button(i, lefts[i % 4], 69, 50, carvelle::BankName(i, carvelle::BankNameForm::kLabel));
  }
}

LayerLibraryWindow::~LayerLibraryWindow() = default;

LayerLibraryWindow* LayerLibraryWindow::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<LayerLibraryWindow>();
}

LayerLibraryWindow& LayerLibraryWindow::Get(carvelle::KeptWindows& windows,
                                            carvelle::MidiState& midi,
                                            const ProgramLibrary& library,
                                            const carvelle::Questions& questions,
                                            const EditorMemory::ProgramBanks& banks,
                                            ProgramRecord& edit) {
  // The first function builds the window and the second shows it and fills its list. Both are
  // written inside this member because the constructor and grid_ are private.
  return windows.Get<LayerLibraryWindow>(
      [&windows, &midi, &library, &questions, &banks, &edit] {
        return new LayerLibraryWindow(windows.pictures(), midi, library, questions, banks, edit);
      },
      [](LayerLibraryWindow& window) { carvelle::ShowAndFillList(window, *window.grid_); });
}

void LayerLibraryWindow::ShowFromMenu(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                      const ProgramLibrary& library,
                                      const carvelle::Questions& questions,
                                      const EditorMemory::ProgramBanks& banks,
                                      ProgramRecord& edit) {
  LayerLibraryWindow& window = Get(windows, midi, library, questions, banks, edit);
  window.show();
  window.raise();
  window.activateWindow();
}

void LayerLibraryWindow::CloseAll(carvelle::KeptWindows& windows) {
  // An existing window is closed before Destroy runs; without one only Destroy is called.
  if (LayerLibraryWindow* window = windows.Existing<LayerLibraryWindow>()) window->CloseForGood();
  windows.Destroy<LayerLibraryWindow>();
}

// Gives null for an index without a button. find is used because the map's operator[] would insert
// an entry and cannot be called on a const map.
CommandButton* LayerLibraryWindow::SendButton(int index) const {
  const auto found = send_.find(index);
  return found == send_.end() ? nullptr : found->second;
}

CommandButton* LayerLibraryWindow::BankButton(int index) const {
  const auto found = banks_.find(index);
  return found == banks_.end() ? nullptr : found->second;
}

void LayerLibraryWindow::PopulateList(int n) {
  std::vector<carvelle::LayerLibrary::Entry> entries;
  if (n >= 0 && n <= 11) {
    entries = carvelle::LayerLibrary::BankEntries(n);
  } else if (n == kByCategory) {
    // The menu comes before the reset, so leaving it without a choice keeps the list that is
    // showing.
    const int category = PopulateCatMenu();
    if (category < 0) return;
    grid_->LayerTempReset();
    PopulateCateg(category);
    grid_->setVisible();
    return;
  } else {
    return;
  }
  // Adding appends, so without this reset the new bank would follow the rows of the previous one.
  grid_->LayerTempReset();
  for (const auto& [bank, program] : entries) grid_->LayerTempAdd(bank, program);
  grid_->setVisible();
}

int LayerLibraryWindow::PopulateCatMenu() {
  return questions_.PopUpMenu(carvelle::LayerLibrary::CategoryMenu(library_), 0);
}

// Only appends; the caller resets the list before and refreshes the grid after, as PopulateList
// does.
void LayerLibraryWindow::PopulateCateg(int category) {
  for (const auto& [bank, program] :
       carvelle::LayerLibrary::CategoryEntries(stored_banks_, category)) {
    grid_->LayerTempAdd(bank, program);
  }
}

void LayerLibraryWindow::ResizeMe() {
  // The grid must get its final height first, because both buttons are placed from its lower edge.
  // A grid at y 90 and 394 high puts button 1 at 90 + 394 - 18 = 466 and button 0 at 436.
  carvelle::FitToWholeRows(*grid_, height());
  // at() throws for a missing key; the constructor has filled both.
  CommandButton* b = send_.at(1);
  CommandButton* a = send_.at(0);
  b->move(b->x(), grid_->y() + grid_->height() - a->height());
  a->move(a->x(), b->y() - kSendGap);
}

// The row is not stored here, since SendClicked reads it from the grid's selected_row.
void LayerLibraryWindow::LayerChosen(int /*row*/, int layer) { from_current_layer = layer; }

// Does nothing while the grid is hidden or without a valid row. column_count is the bound for the
// row here: with 10, rows 0 to 9 pass, and that also guards the two lookups below.
void LayerLibraryWindow::SendClicked(int index) {
  const int64_t row = grid_->selected_row;
  // A row chosen in a longer list may lie beyond the end of this one.
  if (grid_->isHidden() || row < 0 || row >= grid_->column_count) return;
  const carvelle::LayerLibrary::Entry entry{
      static_cast<int>(grid_->row_banks[static_cast<size_t>(row)]),
      static_cast<int>(grid_->row_programs[static_cast<size_t>(row)])};
  // from_current_layer is the layer to read and `index` the layer to fill, so layer B of a stored
  // program can go into layer A.
  carvelle::LayerLibrary::ImportLayer(stored_banks_, edit_, entry, from_current_layer, index);
}

void LayerLibraryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // ActivationChange also arrives when the window loses activation, hence the second test; focus
  // is taken only on gaining it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus(Qt::ActiveWindowFocusReason);
}
