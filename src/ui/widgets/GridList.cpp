#include "ui/widgets/GridList.h"

#include <algorithm>
#include <cmath>

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

#include "services/ProgramExchange.h"

namespace carvelle {

namespace {

constexpr int kCap = 16;

// The source rectangle of the row background picture.
const QRect kRowSource(0, 0, 208, 45);

void CopyInto(std::array<int64_t, GridList::kColumns>& target,
              const std::vector<int64_t>& values, size_t count) {
  for (size_t i = 0; i < count && i < values.size() && i < target.size();
       ++i) {
    target[i] = values[i];
  }
}

}  // namespace

GridList::GridList(QWidget* parent, int index) : CanvasControl(parent, index) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  fore_colors.fill(Rgb(0x000000));
  selected_fore_colors.fill(Rgb(0x000000));
}

int64_t GridList::VisibleRows() const {
  if (RowHeight <= 0) return 0;
  return static_cast<int64_t>(static_cast<double>(height()) /
                              static_cast<double>(RowHeight));
}

int64_t GridList::GetRow(int, int y) const {
  if (RowHeight <= 0 || Rows <= 0) return Rows <= 0 ? -1 : 0;
  int64_t r = static_cast<int64_t>(
      static_cast<double>(TopIndex) +
      static_cast<double>(y) / static_cast<double>(RowHeight));
  return std::clamp<int64_t>(r, 0, Rows - 1);
}

int64_t GridList::FindColumn(int x) const {
  int64_t sum = 0;
  for (int64_t i = 0; i <= Cols && i < kColumns; ++i) {
    sum += ColWidth[static_cast<size_t>(i)];
    if (sum > x) return i;
  }
  return Cols;
}

int64_t GridList::CalculateTop() const {
  if (Max <= 0) return 0;
  // Single precision is intended, as in the thumb drag.
  const float s = static_cast<float>(static_cast<double>(height() - 74) /
                                     static_cast<double>(Max));
  return static_cast<int64_t>(static_cast<double>(Value) *
                              static_cast<double>(s));
}

int64_t GridList::ThumbDragPosition(int y) const {
  if (Max <= 0) return 0;
  // The thumb's centre (21 = half its height) follows the pointer.
  const float p = static_cast<float>(y - 21.0 - 16.0);
  const float q = static_cast<float>(static_cast<double>(height() - 74) /
                                     static_cast<double>(Max));
  if (q == 0.0f) return 0;
  return static_cast<int64_t>(std::trunc(p / q));
}

void GridList::ListIndex(int64_t row) {
  if (row > Rows - 1) row = Rows - 1;
  if (row < 0) row = -1;
  Row = row;
  Action();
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

void GridList::setWidths(const std::vector<int64_t>& values) {
  CopyInto(ColWidth, values, static_cast<size_t>(std::max<int64_t>(Cols + 1, 0)));
}
void GridList::setTextSizes(const std::vector<int64_t>& values) {
  CopyInto(TextSizes, values, values.size());
}
void GridList::setTextTops(const std::vector<int64_t>& values) {
  CopyInto(TextTops, values, values.size());
}
void GridList::setTextLefts(const std::vector<int64_t>& values) {
  CopyInto(TextLefts, values, values.size());
}

void GridList::RecomputeMax() {
  const int64_t vis = VisibleRows();
  Max = Rows - 1;
  if (Max < vis) {
    scrollVisible = false;
    return;
  }
  // Scrolled to the end, the list shows one empty row below the last.
  scrollVisible = true;
  Max = Rows - vis + 1;
}

void GridList::setTopIndex(int64_t top) {
  const int64_t vis = VisibleRows();
  if (Rows < vis || top < 0) {
    TopIndex = 0;
  } else {
    TopIndex = std::min(top, Rows - vis + 1);
  }
  AfterTopIndex();
}

void GridList::SetPosition(int64_t value) {
  if (value == Value) return;
  value = std::max<int64_t>(std::min(value, Max), 0);
  if (value == Value) return;
  Value = value;
  RecomputeMax();
  TopIndex = Value;
  Action();
}

void GridList::Increase(int64_t delta) {
  SetPosition(std::max<int64_t>(std::min(Value + delta, Max), 0));
}

void GridList::ResetTopIndex() {
  Row = -1;
  Value = -999;  // so that the next SetPosition always counts as a change
  setTopIndex(0);
  SetPosition(TopIndex);
  Row = -1;
}

bool GridList::StartPress(int x, int y, bool menu_answer, int64_t* row, bool* answer) {
  setFocus(Qt::MouseFocusReason);
  *answer = false;
  if (Rows == 0) return false;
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

bool GridList::ScrollMouseDown(int y) {
  if (!scrollVisible) return false;
  RecomputeMax();
  const int64_t top = kCap + CalculateTop();
  const int h = height();
  if (y < kCap) {
    Increase(-LargeChange);
  } else if (y > h - kCap) {
    Increase(LargeChange);
  } else if (y < top) {
    Increase(-10);  // the track pages by 10 whatever LargeChange is
  } else if (y > top + kThumb) {
    Increase(10);
  } else {
    return true;
  }
  return false;
}

void GridList::ThumbDrag(int y) { SetPosition(ThumbDragPosition(y)); }

bool GridList::MoveSelection(int64_t step, bool* scrolled) {
  *scrolled = false;
  int64_t n = Row + step;
  if (Rows <= 0) {
    n = -1;
  } else {
    n = std::clamp<int64_t>(n, 0, Rows - 1);
  }
  if (n == Row) return false;
  Row = n;
  SelectionStepped(n);
  const int64_t before = Value;
  if (step < 0) {
    if (n < TopIndex && TopIndex > 0) SetPosition(TopIndex - 1);
  } else {
    const int64_t v =
        RowHeight > 0 ? static_cast<int64_t>(static_cast<double>(height()) /
                                                  RowHeight -
                                              1.0)
                      : 0;
    // The sum of row and top, not their difference: the list may scroll
    // one row although the new row is still in view.
    if ((n + TopIndex > v || n < TopIndex) && TopIndex + 1 < Max) {
      SetPosition(TopIndex + 1);
    }
  }
  *scrolled = Value != before;
  return true;
}

QImage GridList::DrawRowPicture(int64_t row, bool whole_row_selection,
                                int64_t layer) const {
  const int w = width() - kStrip;
  const int rh = static_cast<int>(RowHeight);
  QImage picture = BlankPicture(w, rh);
  QPainter painter(&picture);
  const bool selected = row == Row;
  const QImage& background = ControlPicture("Plistrow");
  if (selected && whole_row_selection) {
    painter.fillRect(0, 0, w, rh, selected_back_color);
  } else {
    painter.drawImage(QRect(0, 0, w, rh), background, kRowSource);
    if (selected) {
      const double half = RowHeight / 2.0;
      painter.fillRect(QRectF(0, layer != 0 ? half : 0, w, half), selected_back_color);
    }
  }
  if (row > Rows - 1) return picture;
  for (int64_t c = 0; c <= Cols && c < kColumns; ++c) {
    const size_t i = static_cast<size_t>(c);
    painter.setFont(SystemFont(static_cast<int>(TextSizes[i]), selected));
    painter.setPen(selected ? selected_fore_colors[i] : fore_colors[i]);
    const QString text = GetCaption
                             ? GetCaption(static_cast<int>(row),
                                          static_cast<int>(c))
                             : QString();
    DrawTextAt(painter, static_cast<int>(TextLefts[i]),
               static_cast<int>(TextTops[i]), text);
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
  if (RowHeight > 0) {
    const int64_t last = std::min(TopIndex + VisibleRows(), Rows - 1);
    for (int64_t k = TopIndex; k <= last; ++k) {
      painter.drawImage(0, y, FDrawRow(k));
      y += static_cast<int>(RowHeight);
    }
  }
  auto outline = [&] {
    painter.setPen(grid_color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);
  };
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
  painter.drawImage(0, static_cast<int>(CalculateTop()),
                    ControlPicture("Thumb_Ver"));
  return track;
}

void GridList::PaintScrollBar(QPainter& painter) const {
  if (!scrollVisible) return;
  const int x = width() - kCap;
  painter.drawImage(x, kCap, ScrollTrack());
  painter.drawImage(x, 0, ControlPicture("Top_Ver"));
  painter.drawImage(x, height() - kCap, ControlPicture("Bottom_Ver"));
}

void GridList::EventMouseMove(int x, int) { msX = x; }

bool GridList::EventMouseWheel(int, int, int, int delta_y) {
  if (!scrollVisible) return true;
  if (msX <= width() - kStrip) {
    if (delta_y < 0) setTopIndex(TopIndex - 1);
    if (delta_y > 0) setTopIndex(TopIndex + 1);
    SetPosition(TopIndex);
  } else {
    // Over the bar the wheel moves the list the other way.
    if (delta_y < 0) Increase(1);
    if (delta_y > 0) Increase(-1);
  }
  return true;
}

bool GridList::IsProgramDrag(const QMimeData* mime) {
  return mime != nullptr && mime->text() == QLatin1String(ProgramExchange::kProgramDragText);
}

QDrag* GridList::MakeProgramDrag(int x, int y, int64_t bank, int64_t row, const QImage& picture) {
  ProgramExchange::ExchangeSetSourceA(bank, row);
  ProgramExchange::Drag().drag_item.reset();
  ProgramExchange::Drag().drag_item =
      ProgramExchange::DragItem{QString::fromLatin1(ProgramExchange::kProgramDragText), picture,
                                QRect(x, y, picture.width(), picture.height())};
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setText(QString::fromLatin1(ProgramExchange::kProgramDragText));
  drag->setMimeData(mime);
  drag->setPixmap(QPixmap::fromImage(picture));
  return drag;
}

void GridList::dragEnterEvent(QDragEnterEvent* event) {
  if (IsProgramDrag(event->mimeData())) event->acceptProposedAction();
}

void GridList::dragMoveEvent(QDragMoveEvent* event) {
  if (!IsProgramDrag(event->mimeData())) return;
  const QPoint p = event->position().toPoint();
  ProgramExchange::ExchangeSetSourceB(Index(), GetRow(p.x(), p.y()));
  event->acceptProposedAction();
}

void GridList::dropEvent(QDropEvent* event) {
  if (!IsProgramDrag(event->mimeData())) return;
  BankDragEnd();
  event->acceptProposedAction();
}

}  // namespace carvelle
