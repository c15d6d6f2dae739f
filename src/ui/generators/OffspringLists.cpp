/*
 * Runs a panel that breeds programs from two chosen parents, lists the children and keeps copies
 * of the good ones. Neither list owns programs: a row number is an index into the shared offspring
 * store, which the lists read through the panel, and their events go back to the panel to be
 * handled. Picking a parent, a child or a kept program can end in Audition, which replaces the
 * edit buffer's program and sends it. Drags travel through the library's drag list, with the mime
 * data serving only as a marker. The constructor builds the controls, but OpenMe must run before
 * the pickers hold rows and the scroll bars know their lists.
 */
#include "ui/generators/OffspringLists.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include "model/EditBuffer.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"
#include "services/EditBufferRequests.h"
#include "services/GeneratorEngine.h"
#include "services/OffspringCells.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "ui/generators/AddToLibraryWindow.h"
#include "ui/generators/GeneratorFilterPanel.h"
#include "ui/generators/GeneratorPanelHooks.h"
#include "ui/generators/PadControl.h"
#include "ui/generators/ProgramPickers.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/ListScrollBar.h"
#include "ui/widgets/ProgramDragPicture.h"
#include "ui/widgets/ProgramGridCanvas.h"

namespace carvelle {

namespace {

constexpr int kRowHeight = 20;
// The number's box starts 2 in from the cell's edge and is 43 wide, so the name begins at exactly
// 45.
constexpr int kNumberWidth = 45;
constexpr int kNameWidth = 170;

}  // namespace

OffspringList::OffspringList(Rows rows, OffspringLists& panel)
    : ProgramListBox(&panel), rows_(rows), panel_(panel) {
  SetDefaultRowHeight(kRowHeight);
  // The built-in bar stays off because the panel places a ListScrollBar of its own beside each
  // list.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Scrolled a row at a time, so the bar beside it counts rows.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setFont(SystemFont(12));
  setFrameShape(QFrame::Box);
}

// Counts rows, not pixels, because of the per-item scroll mode set in the constructor.
int OffspringList::ScrollPosition() const { return verticalScrollBar()->value(); }

// Paints in layers: the cell's ground, the highlight over it when selected, then the two texts
// that CellTexts laid out. Changing the order would hide the text or the highlight.
void OffspringList::PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const {
  OffspringCells::LibCellBack(g, cell);
  if (selected) g.fillRect(cell, palette().color(QPalette::Highlight));
  const int chosen = ListIndex();
  g.setFont(font());
  const DrawnTexts texts = CellTexts(row, selected, cell.size());
  for (int column = 0; column < 2; ++column) {
    // Set again for each column, so a pen left behind by the first column's helper does not carry
    // over to the second.
    g.setPen(palette().color(QPalette::Text));
    // Several rows can be selected while ListIndex names just one, so a selected row passes itself
    // as the chosen row and gets the same treatment as the current one.
    if (rows_ == Rows::kKids)
      OffspringCells::KidCellText(g, row, selected ? row : chosen, column);
    else
      OffspringCells::TopCellText(g, row, selected ? row : chosen, column);
    // CellTexts measures from the cell's own corner; this moves the box to where the cell lies in
    // the view.
    const QRectF box = texts[static_cast<size_t>(column)].box.translated(cell.topLeft());
    g.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, texts[static_cast<size_t>(column)].text);
  }
}

// Lays out the number and the name of a row relative to the cell's top left corner. PaintCell
// draws from these same entries, so what is painted and what is reported for the row stay in step.
DrawnTexts OffspringList::CellTexts(int row, bool selected, QSize size) const {
  (void)selected;
  const QRect columns[2] = {QRect(2, 0, kNumberWidth - 2, size.height()),
                            QRect(kNumberWidth, 0, kNameWidth, size.height())};
  DrawnTexts texts;
  for (int column = 0; column < 2; ++column) {
    const QString text = CellText(row, column);
    const QRect& box = columns[column];
    const int ascent = fontMetrics().ascent();
    // Centres the line of text in the box. With a box 20 high, a font 14 high and an ascent of 11,
    // the baseline is 0 + 3 + 11 = 14.
    const double baseline = box.top() + (box.height() - fontMetrics().height()) / 2.0 + ascent;
    texts.push_back({text, font(), palette().color(QPalette::Text), QPointF(box.left(), baseline), QRectF(box)});
    // The box cuts a longer name: the tool tip shows it whole.
    if (fontMetrics().horizontalAdvance(text) > box.width()) texts.back().whole = text.trimmed();
  }
  return texts;
}

QString OffspringList::CellText(int row, int column) const {
  const EditorMemory::Offspring& offspring = panel_.offspring();
  if (rows_ == Rows::kKids) {
    // Padded to at least two digits: row 0 reads "01" and row 99 reads "100".
    if (column == 0) return QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
    // The row is not checked here, so the kids list must never be given more rows than the store
    // has children. An incomplete child shows its number with an empty name.
    const ProgramRecord& kid = offspring.children[static_cast<size_t>(row)];
    return kid.OK() ? kid.Name() : QString();
  }
  // Padded to at least three digits: row 0 reads "001".
  if (column == 0) return QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'));
  // The bound is top_count and not the size of the store, because clearing the list leaves the old
  // records in place behind the count.
  if (row >= offspring.top_count) return {};
  return offspring.top[static_cast<size_t>(row)].TrimName();
}

void OffspringList::EventChange() {
  if (rows_ == Rows::kKids)
    panel_.KidsChange();
  else
    panel_.TopListChange();
}

bool OffspringList::EventDragRow(int row, QMimeData& mime, QImage& picture) {
  return panel_.DragRows(this, rows_ == Rows::kTop, row, mime, picture);
}

void OffspringList::DropReceived(const QMimeData& mime, Qt::DropAction action) {
  (void)action;
  // A drop on the kids list does nothing: its rows come from breeding alone.
  if (rows_ == Rows::kTop) panel_.DropOnTopList(mime);
}

// However the top list's own drag ended, dropped here, elsewhere or
// cancelled, the next drop onto it is a new one.
void OffspringList::DragEnded() {
  if (rows_ == Rows::kTop) panel_.top_list_dragging = false;
}

void OffspringList::wheelEvent(QWheelEvent* event) {
  ListScrollBar* bar = rows_ == Rows::kKids ? panel_.kids_scroll_bar_ : panel_.top_list_scroll_bar_;
  bar->SetPosition(ScrollPosition());
  ProgramListBox::wheelEvent(event);
}

}  // namespace carvelle

namespace {

// The number of rows given to the kids list after a breeding, and the upper bound for a kid's
// index in drags and in the arrow button's action.
constexpr int kKids = 128;
// The filter ends this far above the panel's foot.
constexpr int kFilterFootGap = 20;
// Marks a drag as programs. DragRows writes it and DropOnTopList compares against it; the programs
// themselves wait in the library's drag list.
constexpr QLatin1StringView kProgramDrag("Obj_Program");

// One entry makes two buttons, one for each parent, which differ only in their left edge. The
// index is the key in both button maps and tells FillPicker what to load.
struct PickerButton {
  int index;
  int m_left, d_left, top, width;
};
constexpr PickerButton kPickerButtons[] = {
    {0, 6, 248, 28, 50},
    {1, 59, 301, 28, 50},
    {2, 112, 354, 28, 50},
    {3, 165, 407, 28, 50},
    {4, 6, 248, 49, 50},
    {5, 59, 301, 49, 50},
    {6, 112, 354, 49, 50},
    {7, 164, 407, 49, 50},
    {8, 6, 248, 70, 50},
    {9, 59, 301, 70, 50},
    {10, 112, 354, 70, 50},
    {11, 164, 408, 70, 50},
    {ProgramPickers::kArps, 6, 248, 91, 50},
    {ProgramPickers::kByCategory, 59, 301, 91, 76},
    {ProgramPickers::kFromKids, 138, 380, 91, 77},
};

// The range of 0 to 100 and the height of 131 are starting values: SetSize gives the bar its
// list's height and calls SetMax.
ListScrollBar* NewBar(carvelle::PictureBook& pictures, QWidget* parent, const QString& name,
                      int left, int top) {
  auto* bar = new ListScrollBar(pictures, parent);
  bar->setObjectName(name);
  bar->setGeometry(left, top, 16, 131);
  bar->max_value = 100;
  bar->page_step = 10;
  bar->current_value = 0;
  bar->hide();
  return bar;
}

}  // namespace

// The widgets made here belong to the panel as their Qt parent, so the raw pointers are never
// deleted by hand. The filter and the pad must exist before the hooks, which are built from both.
OffspringLists::OffspringLists(carvelle::PictureBook& pictures,
                               ProgramParameters::DrawnControls& controls,
                               const ProgramParameters::ParameterTable& parameters,
                               carvelle::EditBuffer& edit, carvelle::MidiState& midi,
                               carvelle::EditBufferRequests& requests, ProgramLibrary& library,
                               ProgramExchange::SlotExchange& exchange,
                               EditorMemory::Offspring& offspring, carvelle::Questions& questions,
                               carvelle::Commands& commands, carvelle::KeptWindows& windows,
                               QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      edit_(edit),
      midi_(midi),
      requests_(requests),
      library_(library),
      offspring_(offspring),
      questions_(questions),
      commands_(commands),
      windows_(windows) {
  resize(kDesignWidth, kDesignHeight);
  // A plain QWidget takes no focus by default, and without focus keyPressEvent would not see the
  // keys typed after a click on the panel.
  setFocusPolicy(Qt::ClickFocus);

  top_list_ = new carvelle::OffspringList(carvelle::OffspringList::Rows::kTop, *this);
  top_list_->setObjectName(QStringLiteral("TopList"));
  top_list_->setGeometry(248, 314, 192, 128);
  kids_ = new carvelle::OffspringList(carvelle::OffspringList::Rows::kKids, *this);
  kids_->setObjectName(QStringLiteral("Kids"));
  kids_->setGeometry(6, 314, 192, 272);
  kids_->setAcceptDrops(false);
  // An item view receives its drag events at the viewport, so drops are turned off there as well
  // as on the list.
  kids_->viewport()->setAcceptDrops(false);

  gft_ = new GeneratorFilterPanel(pictures_, parameters, edit, this);
  gft_->setObjectName(QStringLiteral("GFT"));
  gft_->setGeometry(469, 28, 389, 556);
  gft_->Open();

  top_list_scroll_bar_ = NewBar(pictures_, this, QStringLiteral("TopListLS"), 441, 314);
  kids_scroll_bar_ = NewBar(pictures_, this, QStringLiteral("KidsLS"), 198, 314);

  mother_picker_ = new ProgramPickerGrid(pictures_, exchange, library_.category_names, this);
  father_picker_ = new ProgramPickerGrid(pictures_, exchange, library_.category_names, this);
  // Both pickers share one handler, which ignores the signal's value and reads the selection from
  // the captured grid.
  for (ProgramGridCanvas* grid : {mother_picker_, father_picker_}) {
    grid->setGeometry(grid == mother_picker_ ? 4 : 248, 131, 210, 154);
    connect(grid, &ProgramGridCanvas::ValueChanged, this,
            [this, grid](int) { ParentChosen(grid); });
  }
  mother_picker_->setObjectName(QStringLiteral("PrGM"));
  father_picker_->setObjectName(QStringLiteral("PrGD"));

  for (const PickerButton& b : kPickerButtons) {
    CommandButton* m = NewButton(mother_bank_buttons_, QStringLiteral("BUT_M"), b.index, b.m_left,
                                 b.top, b.width, 203);
    CommandButton* d = NewButton(father_bank_buttons_, QStringLiteral("BUT_D"), b.index, b.d_left,
                                 b.top, b.width, 203);
    connect(m, &CommandButton::Changed, this,
            [this, i = b.index] { FillPicker(mother_picker_, i); });
    connect(d, &CommandButton::Changed, this,
            [this, i = b.index] { FillPicker(father_picker_, i); });
  }
  // The position in this table is the mode passed to Generate: "Mutate" is entry 2 and breeds in
  // mode 2. Reordering the captions would change what each button does.
  const char* modes[] = {"Mix", "Morph", "Mutate", "Random"};
  const int gen_lefts[] = {6, 112, 217, 323};
  for (int i = 0; i < 4; ++i) {
    CommandButton* button =
        NewButton(generate_buttons_, QStringLiteral("ButGen"), i, gen_lefts[i], 2, 102, 202);
    // NewButton has already connected its own OpenMe handler, and Qt runs handlers in the order
    // they were connected, so the caption is set after SetMe has run.
    connect(button, &CommandButton::OpenMe, button,
            [button, caption = QString::fromLatin1(modes[i])] { button->caption_text = caption; });
    connect(button, &CommandButton::Changed, this, [this, i] { Generate(i); });
  }

  auto_audition_check_ = new LedCheck(pictures_, this);
  auto_audition_check_->setObjectName(QStringLiteral("AutoD"));
  auto_audition_check_->setGeometry(446, 1, 156, 20);
  auto_audition_check_->SetCaption(QStringLiteral("Auto Audition"));
  auto_audition_check_->fcolor = carvelle::Rgb(0xFFFFFF);
  auto_audition_check_->text_size = 11;
  auto_audition_check_->group_type = 1;
  auto_audition_check_->current_value = true;
  // The click flips the flag and does not read the check's value, so the two must start out equal;
  // both start as true.
  connect(auto_audition_check_, &LedCheck::Clicked, this, [this] { auto_send = !auto_send; });

  // NewButton needs a map to file its button in. These three have member pointers instead, so they
  // all use index -1, overwrite one another in this local map, and the map is dropped at the end.
  // The buttons live on as children of the panel.
  std::map<int, CommandButton*> singles;
  add_to_library_button_ = NewButton(singles, QStringLiteral("BUT_ADD"), -1, 671, 2, 92, 202);
  connect(add_to_library_button_, &CommandButton::OpenMe, add_to_library_button_,
          [this] { add_to_library_button_->caption_text = QStringLiteral("Add to Lib"); });
  connect(add_to_library_button_, &CommandButton::Changed, this, [this] {
    // The window is looked up at the click, and it is given the program that the edit buffer holds
    // at that moment.
    AddToLibraryWindow::Get(windows_, library_, questions_, commands_).AddToLib(edit_.program());
  });
  write_button_ = NewButton(singles, QStringLiteral("BUT_WRITE"), -1, 766, 2, 92, 202);
  connect(write_button_, &CommandButton::OpenMe, write_button_,
          [this] { write_button_->caption_text = QStringLiteral("Write"); });
  connect(write_button_, &CommandButton::Changed, this, [this] { requests_.ReqDumpToWRITE(); });
  clear_top_button_ = NewButton(singles, QStringLiteral("BUT_CT"), -1, 385, 292, 49, 202);
  clear_top_button_->setToolTip(QStringLiteral("Clear Top Offspring"));
  connect(clear_top_button_, &CommandButton::OpenMe, clear_top_button_,
          [this] { clear_top_button_->caption_text = QStringLiteral("Clear"); });
  connect(clear_top_button_, &CommandButton::Changed, this, [this] { ClearTop(); });

  pad_ = new PadControl(pictures_, controls, parameters, edit, questions_, this);
  pad_->setObjectName(QStringLiteral("PadC"));
  pad_->setGeometry(870, 100, 184, 409);

  a_button_ = new ArrowButton(pictures_, this);
  a_button_->setObjectName(QStringLiteral("AButton"));
  a_button_->setGeometry(217, 327, 28, 84);
  a_button_->facing = 1;
  // Hidden until a breeding succeeds, since there is no kid to copy before that; Generate shows
  // it.
  a_button_->hide();
  connect(a_button_, &ArrowButton::Action, this, [this] { ArrowButtonAction(); });

  hooks_ =
      std::make_unique<carvelle::GeneratorPanelHooks>(*gft_, *pad_, GeneratorEngine::kGeneticsCode);
}

// Defined here because the header only declares GeneratorPanelHooks, and unique_ptr needs the
// whole type to delete it. The hooks are a member, so they go before the QWidget base deletes the
// filter and the pad they were built from.
OffspringLists::~OffspringLists() = default;

// Makes a button, files it in `array` under its index and defers its look to the OpenMe signal. A
// second button with the same index replaces the first in the map but does not delete it.
CommandButton* OffspringLists::NewButton(std::map<int, CommandButton*>& array, const QString& name,
                                         int index, int left, int top, int width, int style) {
  auto* button = new CommandButton(pictures_, this, index);
  // Index 3 of "BUT_M" is named "BUT_M_3"; a negative index leaves the name bare.
  button->setObjectName(index >= 0 ? QStringLiteral("%1_%2").arg(name).arg(index) : name);
  button->setGeometry(left, top, width, 18);
  const bool picker = name == QLatin1String("BUT_M") || name == QLatin1String("BUT_D");
  connect(button, &CommandButton::OpenMe, button, [button, style, picker, index] {
    button->SetMe(QString(), CommandButton::kRaiseChanged, style);
    if (picker) button->caption_text = ProgramPickers::ButtonCaption(index);
  });
  array[index] = button;
  return button;
}

namespace {
// Gives null for an index that has no button, so callers of the three getters below must check.
CommandButton* Find(const std::map<int, CommandButton*>& array, int index) {
  const auto found = array.find(index);
  return found == array.end() ? nullptr : found->second;
}
}  // namespace

CommandButton* OffspringLists::MotherBankButton(int index) const {
  return Find(mother_bank_buttons_, index);
}
CommandButton* OffspringLists::FatherBankButton(int index) const {
  return Find(father_bank_buttons_, index);
}
CommandButton* OffspringLists::GenerateButton(int index) const {
  return Find(generate_buttons_, index);
}

// Starts both pickers on bank 0 and ties each scroll bar to its list, which the constructor leaves
// undone.
void OffspringLists::OpenMe() {
  loaded = true;
  mother_picker_->SetProgramRows(ProgramExchange::PopulateBank(0));
  father_picker_->SetProgramRows(ProgramExchange::PopulateBank(0));
  top_list_scroll_bar_->linked_list = top_list_;
  kids_scroll_bar_->linked_list = kids_;
}

// Moves and resizes only on a real difference, but lays out every time. The panel has no resize
// handler, so a bare resize() would leave the lists and the filter at their old heights.
void OffspringLists::SetBounds(int left, int top, int width, int height) {
  if (x() != left || y() != top) move(left, top);
  if (this->width() != width || this->height() != height) resize(width, height);
  SetSize();
}

void OffspringLists::SetSize() {
  const int h = height();
  if (h < 10) return;
  // Both lists start at the same top, so one height serves both: a panel 600 high gives 600 - 314
  // - 20 = 266. Below a height of 344 the result is under 10 and the whole layout, the filter
  // included, stays as it was.
  const int list_h = h - kids_->y() - 20;
  if (list_h < 10) return;
  for (QWidget* w :
       {static_cast<QWidget*>(kids_), static_cast<QWidget*>(kids_scroll_bar_),
        static_cast<QWidget*>(top_list_), static_cast<QWidget*>(top_list_scroll_bar_)}) {
    w->resize(w->width(), list_h);
  }
  top_list_scroll_bar_->SetMax();
  kids_scroll_bar_->SetMax();
  // At a height of 600 the filter gets 600 - 28 - 20 = 552.
  const int filter_h = h - gft_->y() - kFilterFootGap;
  if (filter_h < 10) return;
  gft_->ResizeMe(filter_h);
}

QSize OffspringLists::SmallestSize() const {
  // QRect's right() is the last column inside, hence the 1 added: the pad at 870 with a width of
  // 184 ends at 1053 and needs 1054.
  return QSize(pad_->geometry().right() + 1, gft_->y() + gft_->SmallestHeight() + kFilterFootGap);
}

void OffspringLists::FillPicker(ProgramGridCanvas* grid, int index) {
  if (index != ProgramPickers::kFromKids) {
    ProgramPickers::Fill(questions_, library_.category_names, *grid, index);
    return;
  }
  // An empty result leaves the rows the grid already shows; both grids are repainted either way.
  if (auto rows = ProgramExchange::PopulateFromKids(grid->stored_banks(), offspring_))
    grid->SetProgramRows(std::move(*rows));
  grid->update();
  // "From Kids" refreshes the one offspring bank both pickers may show.
  (grid == mother_picker_ ? father_picker_ : mother_picker_)->update();
}

void OffspringLists::Audition(const ProgramRecord& program) {
  // Holds for every change until the method returns. It must stay a named object: a temporary
  // would end at its own semicolon, before the program is copied.
  const carvelle::ChangeOriginScope shown(&edit_, carvelle::ChangeOrigin::kShown);
  // Programs auditioned one after another are one undo step: Undo gives
  // back the program from before them.
  edit_.undo_history().AddRun(carvelle::EditCommand::kGenetics);
  ProgramRecord& edit = edit_.program();
  // The undo step has to be opened before this copy, because afterwards the former program is gone
  // from the buffer. Sending comes last, so that the new program is what goes out.
  edit.CopyFrom(program);
  edit_.TakenFromElsewhere();
  edit.SendEdit();
}

// With auto audition off, the choice simply stays in the grid, where Generate reads it later.
void OffspringLists::ParentChosen(const ProgramGridCanvas* grid) {
  if (!auto_send) return;
  const ProgramRecord* program = ProgramPickers::Selected(*grid);
  if (program != nullptr && program->OK()) Audition(*program);
}

// Looks up bank and slot of both selected rows, breeds into the offspring store and only then
// touches the kids list. Any failure on the way tells the user and returns early.
void OffspringLists::Generate(int mode) {
  if (mother_picker_->selected_row < 0 || father_picker_->selected_row < 0) {
    questions_.Tell(QStringLiteral("Please select Parent 1 and 2!"));
    return;
  }
  const auto address = [](const ProgramGridCanvas* grid, int64_t* bank, int64_t* slot) {
    const size_t r = static_cast<size_t>(grid->selected_row);
    // The selected row can lie past the end of either vector, and such a row holds no program to
    // breed from.
    if (r >= grid->banks.size() || r >= grid->program_slots.size()) return false;
    *bank = grid->banks[r];
    *slot = grid->program_slots[r];
    return true;
  };
  int64_t bank1 = 0, slot1 = 0, bank2 = 0, slot2 = 0;
  // The tests run left to right, so the generator is called only once both addresses are known.
  if (!address(mother_picker_, &bank1, &slot1) || !address(father_picker_, &bank2, &slot2) ||
      !gft_->Engine().GeneratePx(mother_picker_->stored_banks(), offspring_, mode,
                                 static_cast<int>(bank1), static_cast<int>(slot1),
                                 static_cast<int>(bank2), static_cast<int>(slot2))) {
    // The kids and the lists stay as they were.
    questions_.Tell(QStringLiteral("Parent 1 and 2 must both hold a program!"));
    return;
  }
  // The kids list gets its rows only after a successful breeding, because CellText reads a child
  // for each row without a check.
  kids_->SetRows(kKids);
  kids_->show();
  kids_->setFocus();
  a_button_->show();
  kids_scroll_bar_->SetMax();
}

void OffspringLists::KidsChange() {
  // Without this return, a row change that merely follows an outside change would copy a kid over
  // the edit buffer.
  if (carvelle::FollowingOutsideChange(&edit_)) return;
  const int row = kids_->ListIndex();
  if (row < 0 || kids_->ListCount() == 0) return;
  // Remembered even when nothing is auditioned: the arrow button copies this row, not the list's
  // current one.
  kdrow = row;
  const ProgramRecord& kid = offspring_.children[static_cast<size_t>(row)];
  if (kid.OK() && auto_send) Audition(kid);
}

void OffspringLists::TopListChange() {
  if (carvelle::FollowingOutsideChange(&edit_)) return;
  const int row = top_list_->ListIndex();
  if (row < 0 || top_list_->ListCount() == 0) return;
  torow = row;
  // A row past the count may still find an old record in the store, so the count decides.
  if (row >= offspring_.top_count) return;
  const ProgramRecord& entry = offspring_.top[static_cast<size_t>(row)];
  if (entry.OK() && auto_send) Audition(entry);
}

// `program` must not be an element of the top store itself: growing the store can move its
// elements, and the slot is reset before the copy. The arrow button passes a kid and the drop
// passes copies, so both keep to this.
bool OffspringLists::AddToTopOf(const ProgramRecord& program) {
  // The last entry accepted has index 20000; with 20001 kept, nothing more is added.
  if (!program.OK() || offspring_.top_count >= kTopLimit) return false;
  auto& store = offspring_.top;
  const size_t at = static_cast<size_t>(offspring_.top_count);
  // Grows only when needed. After five programs were kept and cleared, the next one goes to index
  // 0 of a store that still has five slots.
  if (store.size() <= at) store.resize(at + 1);
  // A slot reused after a clear still holds its old record, so it is emptied before the copy.
  store[at] = ProgramRecord();
  store[at].CopyFrom(program);
  ++offspring_.top_count;
  top_list_->SetRows(offspring_.top_count);
  top_list_scroll_bar_->SetMax();
  return false;
}

void OffspringLists::ArrowButtonAction() {
  // The remembered row starts at 0, so the button copies the first kid when no row has been picked
  // yet.
  if (kdrow < 0 || kdrow >= kKids) return;
  const ProgramRecord& kid = offspring_.children[static_cast<size_t>(kdrow)];
  if (kid.OK()) (void)AddToTopOf(kid);
}

void OffspringLists::ClearTop() {
  // Only the count is reset; the records stay in the store until later additions overwrite them.
  offspring_.top_count = 0;
  top_list_->SetRows(0);
  top_list_scroll_bar_->SetMax();
}

bool OffspringLists::DragRows(carvelle::OffspringList* list, bool from_top, int row,
                              QMimeData& mime, QImage& picture) {
  // Tells DropOnTopList that the drag began in the top list itself; DragEnded takes the mark back.
  if (from_top) top_list_dragging = true;
  ProgramLibrary& library = library_;
  // The drag list is shared through the library, so programs from an earlier drag must go first.
  library.dragged.clear();
  for (int i : list->SelectedRows()) {
    const ProgramRecord* program = nullptr;
    if (from_top) {
      if (i < offspring_.top_count) program = &offspring_.top[static_cast<size_t>(i)];
    } else if (i < kKids) {
      program = &offspring_.children[static_cast<size_t>(i)];
    }
    if (program != nullptr) library.DragAddProgram(*program, false);
  }
  // False means there is nothing to drag, for example when no row is selected.
  if (library.DragCount() == 0) return false;
  mime.setText(QString(kProgramDrag));
  picture = carvelle::ProgramDragPicture(pictures_, library.category_names, library.dragged, row,
                                         width(), 20);
  return true;
}

void OffspringLists::DropOnTopList(const QMimeData& mime) {
  // A drop of the top list's own rows onto itself would append them a second time, so it is
  // swallowed. Rows dragged from the kids list do not set the mark and are added.
  if (top_list_dragging) {
    top_list_dragging = false;
    return;
  }
  if (mime.text() == kProgramDrag) {
    // A copy: adding does not change the drag list.
    const std::vector<ProgramRecord> dragged = library_.dragged;
    for (const ProgramRecord& program : dragged) (void)AddToTopOf(program);
  }
  top_list_scroll_bar_->SetMax();
}

void OffspringLists::paintEvent(QPaintEvent* /*event*/) {
  QPainter g(this);
  SequencerEditorState::MakeBackGround(g, width(), height());
  g.setPen(carvelle::Rgb(0xF7F7F7));
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  g.setFont(font);
  const std::pair<QWidget*, const char*> labels[] = {{mother_picker_, "Mommy"},
                                                     {father_picker_, "Daddy"},
                                                     {kids_, "The Kids"},
                                                     {top_list_, "Top Offspring"}};
  // Labels take their place from the controls: the kids list at 6, 314 puts its label at 14, 309.
  for (const auto& [control, text] : labels)
    carvelle::DrawTextAt(g, control->x() + 8, control->y() - 5, QString::fromLatin1(text));
}

void OffspringLists::keyPressEvent(QKeyEvent* event) {
  // A key that is no shortcut goes to the base class, which ignores it and so lets it pass on to
  // the parent widget.
  if (!carvelle::HandToShortcuts(midi_, *event, false)) QWidget::keyPressEvent(event);
}
