/*
 * Shows the records of a TemplateStore as rows and passes load, edit and send commands on to it.
 * The store holds the records, while the grid has its own row_count, which setVisible brings up to
 * date after the store has changed. A press and the selection keys meet in ValueChanged, which
 * sends the record if auto_send is on and then emits RowChanged.
 */
#include "ui/templates/TemplateGrid.h"

#include <QPainter>

#include "model/Question.h"
#include "services/DataKindFiles.h"
#include "ui/widgets/ControlDrawing.h"

using carvelle::TemplateStore;

namespace {

constexpr QRgb kScrollColumn = 0x121212;
constexpr int kScrollWidth = 16;

}  // namespace

TemplateGrid::TemplateGrid(carvelle::PictureBook& pictures, const carvelle::CategoryNames& names,
                           ProgramRecord& edit, QWidget* parent)
    : carvelle::GridList(pictures, parent, -1), category_names_(names), edit_(edit) {
  setFocusPolicy(Qt::ClickFocus);
  SetStyle();
  resize(321, 244);
}

void TemplateGrid::SetStyle() {
  cols = 4;
  row_count = 0;
  row_height = 46;
  SetColorsBack(carvelle::Rgb(0x000000), carvelle::Rgb(0x4E4E4E), carvelle::Rgb(0x7C7C7C));
  SetWidths({40, 140, 140, 20, 20});
  SetTextSizes({12, 12, 11, 10, 10});
  // The texts of a row stand below one another within its height of 46: number at top 13, name at
  // 27, category at 41.
  SetTextLefts({6, 6, 116, 150, 184});
  SetTextTops({13, 27, 41, 13, 16});
  const QRgb fore[] = {0xEFEFEF, 0xEFEFEF, 0x61D0DA, 0xF0D6B3, 0xE85757};
  const QRgb fore_sel[] = {0xFFFFFF, 0xFFFFFF, 0x61D0DA, 0xFFFFFF, 0xE85757};
  for (int c = 0; c < 5; ++c)
    SetColorsColumns(c, carvelle::Rgb(fore[c]), carvelle::Rgb(fore_sel[c]));
}

// The store's status is returned in each case. A failed load, or a text no longer than two tags,
// leaves the rows and scroll position of the grid alone.
carvelle::Status TemplateGrid::LoadTemplates(const QByteArray& text, const QString& source) {
  const carvelle::Status loaded = store_.LoadTemplates(text, source);
  // A file with records replaced the list: no selection, back at the top.
  if (loaded.ok() && text.size() > 2 * TemplateStore::kTagSize) {
    row_count = 0;
    ResetTopIndex();
    setVisible();
  }
  return loaded;
}

carvelle::Status TemplateGrid::LoadDataFile() {
  const carvelle::Status loaded = store_.LoadDataFile();
  setVisible();
  return loaded;
}

void TemplateGrid::LoadTemplatesAs(FileChooser::Chooser& chooser) {
  // Kind 0 ends the command before a file is asked for.
  const int kind = store_.FileKind();
  if (kind == 0) return;
  QString file_name;
  const QByteArray text = DataKindFiles::LoadFileAs(chooser, kind, QString(), &file_name);
  // An empty text ends quietly; only a load that fails is reported to the user.
  if (text.isEmpty()) return;
  const carvelle::Status loaded = LoadTemplates(text, file_name);
  if (!loaded.ok()) chooser.questions().Tell(loaded.reason());
}

// Refreshes the grid from the store; it takes no argument, unlike QWidget's setVisible(bool). An
// empty store hides the grid and returns before row_count is set, so SeqTempReset zeroes it
// itself.
void TemplateGrid::setVisible() {
  if (store_.Count() <= 0) {
    hide();
    return;
  }
  show();
  row_count = store_.Count();
  Action();
}

void TemplateGrid::SeqTempReset() {
  store_.SeqTempReset();
  row_count = 0;
  ResetTopIndex();
  setVisible();
}

void TemplateGrid::SendTemplate() {
  store_.SendTemplate(edit_, static_cast<int>(selected_row), isVisible());
}

void TemplateGrid::AddCurrent() {
  store_.AddCurrent(edit_);
  setVisible();
}

void TemplateGrid::PopMenuLoad(FileChooser::Chooser& chooser,
                               const EditorMemory::ProgramBanks& banks, int entry) {
  // Loading from a file needs the chooser, so it is handled here; the other entries go to the
  // store with the banks.
  if (entry == carvelle::TemplateStore::kLoadFromFile) {
    LoadTemplatesAs(chooser);
  } else {
    store_.PopMenuLoad(banks, entry);
  }
  setVisible();
}

void TemplateGrid::PopMenuEdit(int entry) {
  using carvelle::TemplateStore;
  // Clearing goes through SeqTempReset so that the scroll position is reset along with the
  // records.
  if (entry == TemplateStore::kEditClearAll) {
    SeqTempReset();
    return;
  }
  const bool changed = store_.PopMenuEdit(entry, static_cast<int>(selected_row), isVisible());
  // Copy and Paste that found nothing redraw nothing; the rest refresh.
  if (changed || (entry != TemplateStore::kEditCopy && entry != TemplateStore::kEditPaste)) setVisible();
}

QString TemplateGrid::CellText(int row, int column) const {
  // Bounded by the store's own count rather than row_count, because the row indexes the store's
  // list.
  if (row < 0 || row >= store_.Count()) return QString();
  const LayerImage& record = store_.template_list[static_cast<size_t>(row)];
  switch (column) {
    case 0:
      return QString::number(row + 1);
    case 1:
      return record.Name();
    case 2:
      return record.Category(category_names_);
    default:
      return QString();
  }
}

QImage TemplateGrid::RowPicture(int64_t row) const { return DrawRowPicture(row, true, 0); }

void TemplateGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  RecomputeMax();
  painter.drawImage(0, 0, ComposeRows(/*outline_first=*/false));
  // Filled after the rows so that it covers what they drew in this strip; the scroll bar then goes
  // on top.
  painter.fillRect(width() - kScrollWidth, 0, kScrollWidth, height(), carvelle::Rgb(kScrollColumn));
  PaintScrollBar(painter);
}

bool TemplateGrid::EventMouseDown(int x, int y) {
  int64_t row = 0;
  bool answer = false;
  // False means the press is already dealt with and `answer` is the result; `row` is used only
  // after true.
  if (!StartPress(x, y, /*menu_answer=*/true, &row, &answer)) return answer;
  selected_row = row;
  // Called even for the row already selected, so with auto_send a second click sends the record
  // again.
  ValueChanged(static_cast<int>(row));
  Action();
  return false;
}

bool TemplateGrid::EventKeyDown(int key) {
  const int step = CanvasControl::ArrowStep(key);
  if (step == 0) {
    const int64_t before = selected_row;
    if (!PageSelection(key)) return false;
    // A page key that cannot move the selection, as at the end of the list, counts as handled but
    // sends nothing.
    if (selected_row != before) ValueChanged(static_cast<int>(selected_row));
    return true;
  }
  Increment(step);
  return true;
}

void TemplateGrid::Increment(int step) {
  int64_t c = selected_row + step;
  if (c < 0) c = 0;
  // Stepping back by one is enough for a step of 1: with 10 rows and row 9 selected, 10 becomes 9
  // again and the next test returns.
  if (c > row_count - 1) c = c - 1;
  if (c == selected_row) return;
  selected_row = c;
  ValueChanged(static_cast<int>(c));
  if (step < 0) {
    if (c < top_index && top_index > 0) SetPosition(top_index - 1);
  } else {
    const int64_t v = VisibleRows();
    // Scrolls by one row when the selection leaves the view: with 5 visible rows from top 0, row 5
    // gives 5 > 4 and the top becomes 1, if max_value allows it.
    if ((c - top_index > v - 1 || c < top_index) && top_index + 1 < max_value)
      SetPosition(top_index + 1);
  }
  Action();
}

void TemplateGrid::ValueChanged(int row) {
  // The send comes before the signal, so RowChanged goes out after the store has been asked to
  // send the record.
  if (store_.auto_send) SendTemplate();
  emit RowChanged(row);
}
