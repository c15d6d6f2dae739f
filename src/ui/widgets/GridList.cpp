/*
 * Paints a scrolling list of rows and turns presses, the wheel, paging keys and program drags into
 * changes of its selection and scroll position. The wheel, the bar and the keys scroll through
 * SetPosition, which limits the value to max_value, copies it to top_index and repaints.
 * RecomputeMax derives max_value and scroll_visible from the row count and the height, so it must
 * run again when either changes. PageSelection and MoveSelection tell the subclass the new row
 * before they scroll. For painting, ComposeRows stacks the subclass's RowPicture images and
 * PaintScrollBar adds the bar.
 */
#include "ui/widgets/GridList.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "services/ProgramExchange.h"

namespace carvelle {

namespace {

constexpr int kCap = 16;

// The source rectangle of the row background picture.
const QRect kRowSource(0, 0, 208, 45);

// Stops at the shortest of count, values and the array; entries of target past that point keep
// their old contents.
void CopyInto(std::array<int64_t, GridList::kColumns>& target,
              const std::vector<int64_t>& values, size_t count) {
  for (size_t i = 0; i < count && i < values.size() && i < target.size();
       ++i) {
    target[i] = values[i];
  }
}

}  // namespace

GridList::GridList(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : CanvasControl(parent, index), pictures_(pictures) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  fore_colors.fill(Rgb(0x000000));
  selected_fore_colors.fill(Rgb(0x000000));
}

int64_t GridList::VisibleRows() const {
  if (row_height <= 0) return 0;
  // Truncation leaves out a row that fits only in part: 200 pixels with rows of 45 give 4.
  return static_cast<int64_t>(static_cast<double>(height()) /
                              static_cast<double>(row_height));
}

int64_t GridList::GetRow(int, int y) const {
  // An empty list answers -1, the value for no selection; rows without a height answer 0, which
  // avoids dividing by zero.
  if (row_height <= 0 || row_count <= 0) return row_count <= 0 ? -1 : 0;
  int64_t r = static_cast<int64_t>(
      static_cast<double>(top_index) +
      static_cast<double>(y) / static_cast<double>(row_height));
  // With top_index 3, rows of 45 and y = 100 the sum is 5.22, so row 5; a point below the last row
  // counts as the last row.
  return std::clamp<int64_t>(r, 0, row_count - 1);
}

int64_t GridList::FindColumn(int x) const {
  int64_t sum = 0;
  for (int64_t i = 0; i <= cols && i < kColumns; ++i) {
    sum += col_width[static_cast<size_t>(i)];
    // The comparison is strict, so a column's right edge belongs to the next one: with widths 30
    // and 100, x = 30 is column 1.
    if (sum > x) return i;
  }
  return cols;
}

int64_t GridList::CalculateTop() const {
  if (max_value <= 0) return 0;
  // Single precision is intended, as in the thumb drag.
  const float s = static_cast<float>(static_cast<double>(height() - 74) /
                                     static_cast<double>(max_value));
  // At height 274 and Max 100 the scale is 2 pixels a step, so Value 30 puts the thumb 60 pixels
  // down the track.
  return static_cast<int64_t>(static_cast<double>(current_value) *
                              static_cast<double>(s));
}

int64_t GridList::ThumbDragPosition(int y) const {
  // Takes off the upper cap (16) and half the thumb (21), the reverse of CalculateTop: at height
  // 274 and Max 100, y = 97 gives 60 / 2 = 30.
  if (max_value <= 0) return 0;
  // The thumb's centre (21 = half its height) follows the pointer.
  const float p = static_cast<float>(y - 21.0 - 16.0);
  const float q = static_cast<float>(static_cast<double>(height() - 74) /
                                     static_cast<double>(max_value));
  // A height of exactly 74 leaves the thumb no travel, and the division below would be by zero.
  if (q == 0.0f) return 0;
  return static_cast<int64_t>(std::trunc(p / q));
}

void GridList::ListIndex(int64_t row) {
  // The upper limit comes first: in an empty list it yields -1, which the next line keeps as no
  // selection.
  if (row > row_count - 1) row = row_count - 1;
  if (row < 0) row = -1;
  selected_row = row;
  Action();
}

void GridList::ShowRow(int64_t row) {
  if (row < 0 || row >= row_count) return;
  // SetPosition limits to the stored max_value, which may be out of date after a change of rows or
  // height.
  RecomputeMax();
  const int64_t vis = std::max<int64_t>(VisibleRows(), 1);
  if (row < top_index) {
    SetPosition(row);
  } else if (row > top_index + vis - 1) {
    // Puts the row last among the whole ones: with 4 visible rows, row 6 gives position 3, showing
    // rows 3 to 6.
    SetPosition(row - vis + 1);
  }
}

int64_t GridList::PagingTarget(int key) const {
  if (row_count <= 0) return -1;
  const int64_t from = selected_row >= 0 ? selected_row : top_index;
  const int64_t page = std::max<int64_t>(VisibleRows(), 1);
  int64_t to = 0;
  switch (key) {
    case kKeyHome: to = 0; break;
    case kKeyEnd: to = row_count - 1; break;
    case kKeyPageUp: to = from - page; break;
    case kKeyPageDown: to = from + page; break;
    default: return -1;
  }
  // A page that overshoots ends on the first or last row: Page Up from row 2 with pages of 4 gives
  // -2, then 0.
  return std::clamp<int64_t>(to, 0, row_count - 1);
}

bool GridList::PageSelection(int key) {
  // Other keys are sorted out first because PagingTarget answers -1 both for them and for an empty
  // list, and the two need different results here.
  if (key != kKeyHome && key != kKeyEnd && key != kKeyPageUp && key != kKeyPageDown) return false;
  const int64_t row = PagingTarget(key);
  if (row < 0) return true;  // an empty list
  if (row != selected_row) {
    selected_row = row;
    SelectionStepped(row);
  }
  // Runs even when the selection stays, so a selected row that was scrolled out of view comes
  // back.
  ShowRow(row);
  Action();
  return true;
}

void GridList::SetColorsColumns(int column, QColor fore, QColor fore_sel) {
  if (column < 0 || column >= kColumns) return;
  fore_colors[static_cast<size_t>(column)] = fore;
  selected_fore_colors[static_cast<size_t>(column)] = fore_sel;
}

void GridList::SetColorsBack(QColor, QColor back_sel, QColor grid) {
  selected_back_color = back_sel;
  grid_color = grid;
}

void GridList::SetWidths(const std::vector<int64_t>& values) {
  // Only cols + 1 widths are taken, so cols must be set before this call. The lower limit of 0
  // keeps a negative count from turning into a huge size_t.
  CopyInto(col_width, values, static_cast<size_t>(std::max<int64_t>(cols + 1, 0)));
}
void GridList::SetTextSizes(const std::vector<int64_t>& values) {
  CopyInto(text_sizes, values, values.size());
}
void GridList::SetTextTops(const std::vector<int64_t>& values) {
  CopyInto(text_tops, values, values.size());
}
void GridList::SetTextLefts(const std::vector<int64_t>& values) {
  CopyInto(text_lefts, values, values.size());
}

void GridList::RecomputeMax() {
  const int64_t vis = VisibleRows();
  max_value = row_count - 1;
  // True when all rows fit whole. max_value then stays at Rows - 1, so the wheel and the bar test
  // scroll_visible before they scroll.
  if (max_value < vis) {
    scroll_visible = false;
    return;
  }
  // Scrolled to the end, the list shows one empty row below the last.
  scroll_visible = true;
  // With 10 rows and 4 visible, Max is 7: rows 7, 8 and 9 show, followed by one empty row.
  max_value = row_count - vis + 1;
}

void GridList::SetTopIndex(int64_t top) {
  const int64_t vis = VisibleRows();
  if (row_count < vis || top < 0) {
    top_index = 0;
  } else {
    top_index = std::min(top, row_count - vis + 1);
  }
  AfterTopIndex();
}

void GridList::SetPosition(int64_t value) {
  if (value == current_value) return;
  // The limit to 0 is applied last, so an empty list, whose max_value is -1, still ends at 0.
  value = std::max<int64_t>(std::min(value, max_value), 0);
  if (value == current_value) return;
  current_value = value;
  RecomputeMax();
  // The first row drawn and the thumb both follow from this value; they would drift apart if only
  // one were set.
  top_index = current_value;
  Action();
}

void GridList::Increase(int64_t delta) {
  SetPosition(std::max<int64_t>(std::min(current_value + delta, max_value), 0));
}

void GridList::ResetTopIndex() {
  selected_row = -1;
  current_value = -999;  // so that the next SetPosition always counts as a change
  SetTopIndex(0);
  SetPosition(top_index);
  // SetTopIndex runs the subclass's AfterTopIndex, so the selection is cleared again in case that
  // hook set one.
  selected_row = -1;
}

bool GridList::StartPress(int x, int y, bool menu_answer, int64_t* row, bool* answer) {
  setFocus(Qt::MouseFocusReason);
  *answer = false;
  if (row_count == 0) return false;
  // The strip is tested before the kind of click, so a contextual click there works the bar and
  // opens no menu.
  if (x > width() - kStrip) {
    *answer = ScrollMouseDown(y);
    return false;
  }
  *row = GetRow(x, y);
  if (!IsContextualClick()) return true;
  emit PopMenu(static_cast<int>(*row), static_cast<int>(FindColumn(x)), x, y);
  Action();
  *answer = menu_answer;
  return false;
}

// Tests y from the outside in: caps, track above the thumb, track below it, and what remains is
// the thumb. At height 274 with a track offset of 60, y from 76 to 118 grabs it.
bool GridList::ScrollMouseDown(int y) {
  if (!scroll_visible) return false;
  RecomputeMax();
  const int64_t top = kCap + CalculateTop();
  const int h = height();
  if (y < kCap) {
    Increase(-large_change);
  } else if (y > h - kCap) {
    Increase(large_change);
  } else if (y < top) {
    Increase(-10);  // the track pages by 10 whatever LargeChange is
  } else if (y > top + kThumb) {
    Increase(10);
  } else {
    return true;
  }
  return false;
}

// A drag past either end of the track gives a position outside the range, which SetPosition
// limits.
void GridList::ThumbDrag(int y) { SetPosition(ThumbDragPosition(y)); }

bool GridList::MoveSelection(int64_t step, bool* scrolled) {
  *scrolled = false;
  int64_t n = selected_row + step;
  if (row_count <= 0) {
    n = -1;
  } else {
    // With nothing selected (-1), a step in either direction of one row lands on row 0.
    n = std::clamp<int64_t>(n, 0, row_count - 1);
  }
  if (n == selected_row) return false;
  selected_row = n;
  SelectionStepped(n);
  // Taken after SelectionStepped, so scrolling done by the subclass in that call does not count
  // towards *scrolled.
  const int64_t before = current_value;
  if (step < 0) {
    if (n < top_index && top_index > 0) SetPosition(top_index - 1);
  } else {
    // The last row that fits whole when the list is at its top: height 200 and rows of 45 give
    // 3.44, so 3.
    const int64_t v =
        row_height > 0 ? static_cast<int64_t>(static_cast<double>(height()) /
                                                  row_height -
                                              1.0)
                      : 0;
    // The sum of row and top, not their difference: the list may scroll
    // one row although the new row is still in view.
    if ((n + top_index > v || n < top_index) && top_index + 1 < max_value) {
      // Stepping down stops one short of Max: with 10 rows and 4 visible, Max is 7 and top_index
      // gets no further than 6, where rows 6 to 9 fill the view without the empty row.
      SetPosition(top_index + 1);
    }
  }
  *scrolled = current_value != before;
  // Nothing here repaints a selection that moved without scrolling; that is left to the caller or
  // to SelectionStepped.
  return true;
}

QImage GridList::DrawRowPicture(int64_t row, bool whole_row_selection,
                                int64_t layer) const {
  const int w = width() - kStrip;
  const int rh = static_cast<int>(row_height);
  QImage picture = BlankPicture(w, rh);
  QPainter painter(&picture);
  const bool selected = row == selected_row;
  const QImage& background = carvelle::ControlPicture(pictures_, "Plistrow");
  if (selected && whole_row_selection) {
    painter.fillRect(0, 0, w, rh, selected_back_color);
  } else {
    painter.drawImage(QRect(0, 0, w, rh), background, kRowSource);
    if (selected) {
      // Kept as a fraction, since an odd height such as 45 splits at 22.5.
      const double half = row_height / 2.0;
      painter.fillRect(QRectF(0, layer != 0 ? half : 0, w, half), selected_back_color);
    }
  }
  // A row past the end gets the background only, with no texts and no separator.
  if (row > row_count - 1) return picture;
  for (int64_t c = 0; c <= cols && c < kColumns; ++c) {
    const size_t i = static_cast<size_t>(c);
    painter.setFont(SystemFont(static_cast<int>(text_sizes[i]), selected));
    painter.setPen(selected ? selected_fore_colors[i] : fore_colors[i]);
    const QString text = CellCaption(static_cast<int>(row), static_cast<int>(c));
    DrawTextAt(painter, static_cast<int>(text_lefts[i]),
               static_cast<int>(text_tops[i]), text);
  }
  painter.setPen(grid_color);
  painter.drawLine(0, rh - 1, w, rh - 1);
  return picture;
}

QImage GridList::ComposeRows(bool outline_first) const {
  const int w = width() - kStrip;
  const int h = height();
  QImage list = BlankPicture(w, h);
  QPainter painter(&list);
  int y = 0;
  if (row_height > 0) {
    // Takes one row more than fits whole, so the partly visible row at the bottom is drawn and cut
    // off by the picture's edge.
    const int64_t last = std::min(top_index + VisibleRows(), row_count - 1);
    for (int64_t k = top_index; k <= last; ++k) {
      painter.drawImage(0, y, RowPicture(k));
      y += static_cast<int>(row_height);
    }
  }
  auto outline = [&] {
    painter.setPen(grid_color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);
  };
  // Drawn first, the frame is covered by the fill wherever the rows end above the bottom; drawn
  // last, it stays whole.
  if (outline_first) outline();
  if (y < h) painter.fillRect(0, y, w, h - y, back_color);
  if (!outline_first) outline();
  return list;
}

QImage GridList::ScrollTrack() const {
  QImage track = BlankPicture(kCap, height() - 2 * kCap);
  track.fill(Rgb(0x454545));
  QPainter painter(&track);
  painter.setPen(Rgb(0x858585));
  painter.drawRect(0, 0, track.width() - 1, track.height() - 1);
  // The offset counts from the track's own top; PaintScrollBar adds the cap when it places the
  // track.
  painter.drawImage(0, static_cast<int>(CalculateTop()),
                    carvelle::ControlPicture(pictures_, "Thumb_Ver"));
  return track;
}

void GridList::PaintScrollBar(QPainter& painter) const {
  if (!scroll_visible) return;
  const int x = width() - kCap;
  painter.drawImage(x, kCap, ScrollTrack());
  painter.drawImage(x, 0, carvelle::ControlPicture(pictures_, "Top_Ver"));
  painter.drawImage(x, height() - kCap, carvelle::ControlPicture(pictures_, "Bottom_Ver"));
}

void GridList::wheelEvent(QWheelEvent* event) {
  // Accepted even without a scroll bar, so the turn does not go on to scroll a parent widget.
  event->accept();
  if (!scroll_visible) return;
  // Qt counts a turn away from the user as positive: the list moves up.
  constexpr int kNotch = 120;
  wheel_rest_ += event->angleDelta().y() * QApplication::wheelScrollLines();
  const int rows = wheel_rest_ / kNotch;
  // Keeps the remainder with its sign. At 3 lines a notch, a turn of 30 adds 90 and moves nothing;
  // a second makes 180, which moves one row and leaves 60.
  wheel_rest_ -= rows * kNotch;
  if (rows != 0) Increase(-rows);
}

QString GridList::CutTexts(int x, int y) const {
  const int right = width() - kStrip;
  if (row_height <= 0 || x < 0 || x >= right || y < 0) return QString();
  // GetRow would not do here: it limits to the last row, while the area below the rows must give
  // no text.
  const int64_t row = top_index + y / row_height;
  if (row >= row_count) return QString();
  const bool selected = row == selected_row;
  QStringList cut;
  for (int64_t c = 0; c <= cols && c < kColumns; ++c) {
    const size_t i = static_cast<size_t>(c);
    const QString text = CellCaption(static_cast<int>(row), static_cast<int>(c));
    if (text.trimmed().isEmpty()) continue;
    // The room ends at the next caption drawn on the same line.
    int64_t end = right;
    for (int64_t d = 0; d <= cols && d < kColumns; ++d) {
      const size_t j = static_cast<size_t>(d);
      if (d == c || text_tops[j] != text_tops[i] || text_lefts[j] <= text_lefts[i]) continue;
      if (CellCaption(static_cast<int>(row), static_cast<int>(d)).isEmpty()) continue;
      // Captions starting at 5 and 60 on the same line leave the first one 55 pixels.
      end = std::min(end, text_lefts[j]);
    }
    // Has to be the font DrawRowPicture uses for this cell, or the measured width would not match
    // the painted one.
    const QFontMetrics metrics(SystemFont(static_cast<int>(text_sizes[i]), selected));
    if (metrics.horizontalAdvance(text) > end - text_lefts[i]) cut << text.trimmed();
  }
  return cut.join(QLatin1Char('\n'));
}

bool GridList::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString whole = CutTexts(help->pos().x(), help->pos().y());
    if (!whole.isEmpty()) {
      QToolTip::showText(help->globalPos(), whole, this);
      return true;
    }
  }
  // Also reached by a tool tip request over a row where nothing is cut, leaving it to the base
  // class.
  return CanvasControl::event(event);
}

bool GridList::IsProgramDrag(const QMimeData* mime) {
  return mime != nullptr && mime->text() == QLatin1String(ProgramExchange::kProgramDragText);
}

void GridList::dragEnterEvent(QDragEnterEvent* event) {
  if (IsProgramDrag(event->mimeData())) event->acceptProposedAction();
}

void GridList::dragMoveEvent(QDragMoveEvent* event) {
  if (!IsProgramDrag(event->mimeData())) return;
  const QPoint p = event->position().toPoint();
  // Below the rows this reports the last row, and for an empty list -1, so overrides must cope
  // with -1.
  ProgramDraggedOver(GetRow(p.x(), p.y()));
  event->acceptProposedAction();
}

void GridList::dropEvent(QDropEvent* event) {
  if (!IsProgramDrag(event->mimeData())) return;
  // No row is passed, so a subclass that needs the target must remember it from
  // ProgramDraggedOver.
  BankDragEnd();
  event->acceptProposedAction();
}

}  // namespace carvelle
