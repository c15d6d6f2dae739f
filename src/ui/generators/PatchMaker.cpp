/*
 * Builds a window that puts the edit buffer's program together from layers and parameter groups of
 * stored programs. The widgets hold little logic: marks, picks and list choices go to the rules
 * object, which announces each selector it changes, and ShowSelector then brings the matching row
 * into line. Bank buttons fill the list, and a choice there hands the rules the whole list with
 * the chosen row and layer. Copies may still be waiting to be sent when the window closes, so
 * closeEvent flushes them before the window is deleted.
 */
#include "ui/generators/PatchMaker.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"
#include "services/BankNaming.h"
#include "services/ProgramLibrary.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/GroupSourceRow.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/LayerGrid.h"
#include "ui/widgets/ListWindow.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/TextLabel.h"
#include "ui/widgets/param/OledDisplay.h"

namespace carvelle {

// The display of the edit buffer's name and category; a click renames it.
class OledHost : public QWidget, public OledDisplay::Observer {
 public:
  // The display's layout is taken at `origin`, then moved to the host's
  // corner; the rename dialog a click opens renames `edit`, the edit
  // buffer's program, asks through `questions` and shows categories by
  // their `names`, which must outlive the display, as must `pictures`, the
  // book it paints from.
  OledHost(PictureBook& pictures, const ParameterLayout::DisplayOrigin& origin,
           const ProgramRecord& edit, Questions& questions, const CategoryNames& names,
           QWidget* parent)
      : QWidget(parent),
        oled_(pictures),
        edit_(edit),
        questions_(questions),
        category_names_(names) {
    oled_.SetObserver(this);
    // SetTypeA places the display by the layout's origin, so left and top are zeroed after it; the
    // other order would leave it offset inside this host.
    oled_.SetTypeA(origin);
    oled_.left = 0;
    oled_.top = 0;
  }
  // Runs before the members are destroyed, so the display cannot call back into a host that is
  // already partly gone.
  ~OledHost() override { oled_.SetObserver(nullptr); }
  OledDisplay& Display() { return oled_; }
  void OledRepaintRequested(OledDisplay&) override { update(); }
  // The dialog gets the edit buffer's program by reference, together with the code the display
  // reported for the click.
  void OledRenameRequested(OledDisplay&, const QString& code) override {
    RenameDialog::Get(questions_, category_names_)->SetRename(edit_, 0, 0, code);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    oled_.PaintEvent(g);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    if (oled_.MouseDown(p.x(), p.y())) event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    oled_.MouseUp(p.x(), p.y());
  }

 private:
  OledDisplay oled_;
  const ProgramRecord& edit_;
  Questions& questions_;
  const CategoryNames& category_names_;
};

}  // namespace carvelle

namespace {

using carvelle::PatchMakerRules;

// Left and top of layer A's selector `n` (1..19); layer B's stands 22 below.
QPoint GroupPlace(int n) {
  // Selector 1 stands at top 176 and selector 10 at 626. The step of 50 holds a pair of 22-pixel
  // rows and a gap of 6.
  if (n <= 10) return {110, 126 + 50 * n};
  if (n == 11) return {395, 176};
  // The second column goes from 223 for selector 12 to 523 for selector 18.
  if (n <= 18) return {395, 223 + 50 * (n - 12)};
  // Selector 19 has a place of its own: the step of 50 would put it at 573, not 570.
  return {395, 570};
}

// `points` is used as a pixel size, so the text does not grow with the screen's resolution and
// keeps fitting its fixed rectangle. The parent owns the label.
TextLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, int points, bool bold) {
  auto* label = new TextLabel(parent);
  label->setText(text);
  label->setGeometry(place);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(points);
  font.setBold(bold);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setStyleSheet(QStringLiteral("color: #E0E0E0; background: transparent;"));
  return label;
}

// The list of entries: each row names its entry's program among the stored
// banks `banks`, which must outlive the list, as must `pictures`, the book
// it paints from.
class EntryList : public LayerGrid {
 public:
  EntryList(carvelle::PictureBook& pictures, const EditorMemory::ProgramBanks& banks,
            QWidget* parent)
      : LayerGrid(pictures, parent), banks_(banks) {}

  QString CellCaption(int row, int column) const override {
    // A row past the end of the list has an empty caption. row_programs is read at the same index
    // without a check, so it must be as long as row_banks.
    if (row < 0 || row >= static_cast<int>(row_banks.size())) return QString();
    const auto r = static_cast<size_t>(row);
    return PatchMakerRules::Caption(
        banks_, row, column, {static_cast<int>(row_banks[r]), static_cast<int>(row_programs[r])});
  }

 private:
  const EditorMemory::ProgramBanks& banks_;
};

}  // namespace

PatchMaker::PatchMaker(carvelle::PictureBook& pictures,
                       const ProgramParameters::ParameterTable& parameters,
                       carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                       carvelle::EditBufferRequests& requests, ProgramLibrary& library,
                       carvelle::Questions& questions, const EditorMemory::ProgramBanks& banks)
    : QWidget(nullptr),
      rules_(std::make_unique<PatchMakerRules>(banks, edit)),
      pictures_(pictures),
      parameters_(parameters),
      edit_(edit),
      midi_(midi),
      requests_(requests),
      library_(library),
      questions_(questions),
      banks_(banks) {
  // Closing deletes the window together with its rules and widgets, so a pointer to it must not be
  // kept across a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("PatchMaker"));
  // With CustomizeWindowHint only the listed decorations are asked for; there is no maximize
  // button, which suits the fixed size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::CustomizeWindowHint);
  setWindowTitle(QStringLiteral("Patch Maker"));
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);

  oled_ = new carvelle::OledHost(pictures_, parameters.display_origin, edit_.program(), questions_,
                                 library_.category_names, this);
  oled_->setGeometry(58, 3, 240, 70);

  // Places, widths and captions share one index, which is also the number ActionClicked switches
  // on: 0 closes, 1 writes, 2 adds to the library. Reordering one table means reordering them all.
  const std::array<QPoint, 3> f_places = {QPoint(735, 648), QPoint(457, 10), QPoint(327, 10)};
  const std::array<int, 3> f_widths = {60, 80, 120};
  const std::array<const char*, 3> f_captions = {"CLOSE", "WRITE", "ADD TO LIBRARY"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new CommandButton(pictures_, this, i);
    b->SetBounds(f_places[i].x(), f_places[i].y(), f_widths[i], 18);
    b->SetMe(QString(), CommandButton::kRaiseChanged, 202);
    b->caption_text = QString::fromLatin1(f_captions[i]);
    connect(b, &CommandButton::Changed, this, [this, i] { ActionClicked(i); });
    action_buttons_[static_cast<size_t>(i)] = b;
  }

  MakeLabel(this, QStringLiteral("Layer A"), QRect(22, 92, 70, 20), 14, true);
  MakeLabel(this, QStringLiteral("Layer B"), QRect(22, 116, 70, 20), 14, true);

  // Column 0 is layer A and column 1 is layer B, the same numbering the rules use.
  for (int column = 0; column < 2; ++column) {
    for (int n = 0; n < PatchMakerRules::kSelectors; ++n) {
      auto* s = new GroupSourceRow(banks_, this, n);
      // Selector 0 stands for the layer itself, beside its "Layer A" or "Layer B" label; the
      // others belong to parameter groups. Layer B's rows are 22 lower, so its selector 0 is at 92
      // + 22 = 114.
      const QPoint a = n == 0 ? QPoint(95, 92) : GroupPlace(n);
      s->setGeometry(a.x(), a.y() + 22 * column, n == 0 ? 171 : 160, 22);
      s->group_type = PatchMakerRules::GroupType(n);
      selectors_[column][n] = s;
      // The row flips its own mark and steps its own program; the rules
      // take them and announce what follows.
      connect(s, &GroupSourceRow::SelectChange, this,
              [this, column, n, s] { rules_->SetMarked(column, n, s->selected); });
      // `send` is passed on as the row gave it, so the rules know whether this pick is to be sent.
      connect(s, &GroupSourceRow::Changed, this, [this, column, n, s](bool send) {
        rules_->Pick(column, n, static_cast<int>(s->bank_number),
                     static_cast<int>(s->program_number), send);
      });
    }
  }

  MakeLabel(this, QStringLiteral("Copy from:"), QRect(586, 63, 84, 20), 12, false);
  // The lefts are 54 apart for buttons 50 wide, leaving gaps of 4. Bank 6, for example, falls in
  // column 6 % 4 = 2 and row 6 / 4 = 1, which is left 691 and top 86 + 21 = 107.
  const std::array<int, 4> lefts = {583, 637, 691, 745};
  auto add_bank_button = [this](int index, int left, int top, int width) {
    auto* b = new CommandButton(pictures_, this, index);
    b->SetBounds(left, top, width, 18);
    b->SetMe(QString(), CommandButton::kRaiseChanged, 203);
    // Indexes 0 to 11 are banks and show the bank's name; the one button beyond them lists
    // programs by category.
    b->caption_text = index < 12 ? BankNaming::GetBankName(index) : QStringLiteral("By Category");
    connect(b, &CommandButton::Changed, this, [this, index] { PopulateList(index); });
    bank_buttons_[index] = b;
  };
  // One row per bank group, the banks in their own order from left to right.
  for (int i = 0; i < 12; ++i) add_bank_button(i, lefts[i % 4], 86 + 21 * (i / 4), 50);
  // Ends at 691 + 104 = 795, flush with the right edge of the bank buttons below it.
  add_bank_button(PatchMakerRules::kByCategory, 691, 65, 104);

  list_label_ = MakeLabel(this, QStringLiteral("-"), QRect(586, 153, 209, 20), 12, false);

  grid_ = new EntryList(pictures_, banks_, this);
  grid_->setGeometry(583, 176, 212, 460);
  grid_->SetStyle();
  // Stays hidden until PopulateList has entries to show.
  grid_->hide();
  // The signal's first argument is not used; the row is read from the grid's selected_row instead.
  connect(grid_, &LayerGrid::ValueChanged, this, [this](int, int layer) {
    std::vector<PatchMakerRules::Entry> entries;
    // column_count is used as the number of entries. A negative count is raised to 0 first,
    // because cast to size_t it would become a huge number; the loop also stops at the end of
    // row_banks.
    const size_t count = static_cast<size_t>(std::max<int64_t>(0, grid_->column_count));
    for (size_t i = 0; i < count && i < grid_->row_banks.size(); ++i) {
      entries.emplace_back(static_cast<int>(grid_->row_banks[i]),
                           static_cast<int>(grid_->row_programs[i]));
    }
    // selected_row counts in the same order as `entries`, so the list is handed over whole and
    // unsorted.
    rules_->SetPatchLayer(layer, static_cast<int>(grid_->selected_row), entries);
  });

  // The way back from the rules to the rows. The selectors have to exist by the time this can
  // fire, since ShowSelector looks them up.
  connect(rules_.get(), &PatchMakerRules::SelectorChanged, this, &PatchMaker::ShowSelector);

  // Fills the display for the first showing; changeEvent refreshes it when the window becomes
  // active.
  const ProgramRecord& program = edit_.program();
  oled_->Display().SetDisplay(program.Name(), program.Category(library_.category_names), QString());
}

PatchMaker::~PatchMaker() = default;

PatchMaker* PatchMaker::Existing(carvelle::KeptWindows& windows) {
  return windows.Existing<PatchMaker>();
}

PatchMaker& PatchMaker::Get(carvelle::KeptWindows& windows,
                            const ProgramParameters::ParameterTable& parameters,
                            carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                            carvelle::EditBufferRequests& requests, ProgramLibrary& library,
                            carvelle::Questions& questions,
                            const EditorMemory::ProgramBanks& banks) {
  // `windows` is handed two functions: one builds the window, the other shows it and fills its
  // list.
  return windows.Get<PatchMaker>(
      [&windows, &parameters, &edit, &midi, &requests, &library, &questions, &banks] {
        return new PatchMaker(windows.pictures(), parameters, edit, midi, requests, library,
                              questions, banks);
      },
      [](PatchMaker& window) { carvelle::ShowAndFillList(window, *window.grid_); });
}

void PatchMaker::ShowFromMenu(carvelle::KeptWindows& windows,
                              const ProgramParameters::ParameterTable& parameters,
                              carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                              carvelle::EditBufferRequests& requests, ProgramLibrary& library,
                              carvelle::Questions& questions,
                              const EditorMemory::ProgramBanks& banks) {
  Get(windows, parameters, edit, midi, requests, library, questions, banks).ShowMe();
}

void PatchMaker::CloseAll(carvelle::KeptWindows& windows) { windows.Destroy<PatchMaker>(); }

void PatchMaker::ShowMe() { carvelle::BringToFront(*this); }

GroupSourceRow* PatchMaker::SourceRow(int column, int index) const {
  // An index out of range gives null, and ShowSelector relies on that to ignore it.
  if (column < 0 || column > 1 || index < 0 || index >= PatchMakerRules::kSelectors) return nullptr;
  return selectors_[column][index];
}

CommandButton* PatchMaker::ActionButton(int index) const {
  return index >= 0 && index < 3 ? action_buttons_[static_cast<size_t>(index)] : nullptr;
}

CommandButton* PatchMaker::BankButton(int index) const {
  // Looked up with find, so asking for an unknown index gives null and adds no empty entry to the
  // map.
  const auto found = bank_buttons_.find(index);
  return found == bank_buttons_.end() ? nullptr : found->second;
}

void PatchMaker::PopulateList(int source) {
  // The category menu opens only for the "By Category" button; a bank button passes -1, as no
  // category applies.
  const int category = source == PatchMakerRules::kByCategory
                           ? PatchMakerRules::PopulateCatMenu(questions_, library_)
                           : -1;
  const auto fill = PatchMakerRules::PopulateList(banks_, library_, source, category);
  // Without a result the list and its label stay as they were.
  if (!fill) return;
  // Clears the old entries first; otherwise the new ones would be added behind them.
  grid_->LayerTempReset();
  for (const auto& [bank, program] : fill->entries) grid_->LayerTempAdd(bank, program);
  grid_->setVisible();
  list_label_->setText(fill->label);
}

void PatchMaker::SendTimerAction() { rules_->SendTimerAction(); }

// Copies the rules' state for one selector to its row. Each part is written only where it differs,
// so a change that began in the row itself finds both sides equal and is not applied a second
// time.
void PatchMaker::ShowSelector(int column, int index) {
  GroupSourceRow* row = SourceRow(column, index);
  if (row == nullptr) return;
  const PatchMakerRules::Selector& shown = rules_->At(column, index);
  if (row->selected != shown.marked) row->SetSelected(shown.marked);
  // Bank and program name an entry together, so a difference in either one sets both.
  if (row->bank_number != shown.bank || row->program_number != shown.program)
    row->SelectItem(shown.bank, shown.program, false, false);
}

void PatchMaker::ActionClicked(int index) {
  switch (index) {
    // close() leads through closeEvent, so this button flushes waiting copies just as the title
    // bar's close button does.
    case 0: close(); break;
    case 1:
      rules_->Write(requests_);
      break;
    case 2:
      (void)rules_->AddToLibrary(library_);
      break;
    default: break;
  }
}

// The flush has to happen here: once the event is accepted the window is deleted, and the rules
// with it.
void PatchMaker::closeEvent(QCloseEvent* event) {
  // The copies made in the last 200 ms reach the instrument and the views.
  rules_->FlushSend();
  event->accept();
}

// Keys are offered to the shortcuts first; those not taken there get the default handling.
void PatchMaker::keyPressEvent(QKeyEvent* event) {
  if (!carvelle::HandToShortcuts(midi_, *event, true)) QWidget::keyPressEvent(event);
}

void PatchMaker::paintEvent(QPaintEvent*) {
  QPainter g(this);
  // The panel draws its own ground in every appearance.
  g.fillRect(rect(), Qt::black);
  SequencerEditorState::MakeBackGround(g, width(), height());
  // Sizes are given in pixels, as the layout's points are.
  QFont font = g.font();
  font.setBold(false);
  font.setPixelSize(10);
  g.setFont(font);
  g.setPen(Qt::white);
  // The two help lines start at the left edge of "ADD TO LIBRARY" and move with that button.
  const int x = action_buttons_[2]->x();
  g.drawText(x, 46, QStringLiteral("Select layers or groups of parameters to be modified "));
  g.drawText(x, 60, QStringLiteral("then select program layers from the list."));
  font.setPixelSize(11);
  g.setFont(font);
  // Starts at 1 because the layers' own selectors have labels from the constructor. Only column 0
  // is walked, as the two rows of a pair share one caption.
  for (int n = 1; n < PatchMakerRules::kSelectors; ++n) {
    const GroupSourceRow* s = selectors_[0][n];
    // The second column's captions start further left of their rows: selector 1 has its text at
    // 110 - 100 = 10, selector 11 at 395 - 110 = 285.
    const int shift = n <= 10 ? 100 : 110;
    // A negative group type turns into a very large number here, so the size check below rejects
    // it and the caption stays empty.
    const auto group = static_cast<size_t>(s->group_type);
    const QString caption =
        group < parameters_.group_names.size() ? parameters_.group_names[group] : QString();
    g.drawText(s->x() - shift, s->y() + 15, caption);
  }
}

void PatchMaker::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // This event also comes when the window loses activation, hence the second test. The name and
  // category are read again because they can change while another window is in use.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    const ProgramRecord& edit = edit_.program();
    oled_->Display().SetDisplay(edit.Name(), edit.Category(library_.category_names), QString());
    // Takes the focus back from whichever child had it, so that key presses reach keyPressEvent.
    setFocus(Qt::ActiveWindowFocusReason);
  }
}
