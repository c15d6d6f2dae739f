/*
 * Shows a numbered list of MIDI ports whose items are empty placeholders: the names live in
 * port_names and a delegate draws them. RowTexts lays out a row's number and name for both the
 * delegate and VisibleTexts, so the reported texts match the drawn ones. Refilling and selecting
 * from code raise the filling flag, which keeps the row-change handler from emitting Action. With
 * no rows, paintEvent writes a message in their place.
 */
#include "ui/midi/MidiPortList.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "midi/MidiState.h"

namespace {

constexpr int kRowHeight = 22;
constexpr int kNumberLeft = 4;
constexpr int kNameLeft = 30;
constexpr int kRightInset = 4;
constexpr int kBaseline = 15;
constexpr int kMessageInset = 8;

// Draws one row: number and name, selected rows on gold, the others on the
// display's dark background, each with a grey line at its bottom.
class RowDelegate : public QStyledItemDelegate {
 public:
  // The list is also the delegate's parent and so owns it, which keeps the plain pointer valid for
  // the delegate's life.
  explicit RowDelegate(MidiPortList* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect cell = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // The painter is shared with the view, so the font and pen changed here must be restored
    // before the next row.
    painter->save();
    painter->fillRect(cell, selected ? QColor(0xB3, 0xA4, 0x39) : QColor(0x20, 0x24, 0x18));
    for (const carvelle::DrawnText& text : list_->RowTexts(index.row(), selected, cell)) {
      painter->setFont(text.font);
      painter->setPen(text.colour);
      painter->drawText(text.baseline, text.text);
    }
    painter->setPen(QColor(0x8F, 0x8F, 0x8F));
    painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(240, kRowHeight); }

 private:
  MidiPortList* list_;
};

}  // namespace

MidiPortList::MidiPortList(const carvelle::MidiState& midi, QWidget* parent)
    : QListWidget(parent), midi_(midi) {
  setItemDelegate(new RowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Lets the view measure one item for the whole list, which holds because the delegate gives each
  // row the same 22-pixel height.
  setUniformItemSizes(true);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::black);
  setPalette(p);
  // Follows the current row, so clicking the row that is already current raises no Action. A row
  // of -1, as after clearing, is ignored.
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling && row >= 0) emit Action();
  });
}

// The item is added first, so count() - 1 is its row. port_names has 130 slots: a row from 130 on
// still appears, but its name is not stored and is drawn empty.
void MidiPortList::AddRow(const QString& name) {
  addItem(QString());
  const int row = count() - 1;
  if (row < static_cast<int>(port_names.size())) port_names[static_cast<size_t>(row)] = name;
}

// Port names count from 1 in the MIDI state and rows from 0, so input_port_names[1] lands in row
// 0. Clearing also drops the selection, so it has to be set again with SelectPort after a refill.
void MidiPortList::SetPortsIn() {
  filling = true;
  clear();
  for (int k = 1; k <= midi_.ports.in_port_count; ++k)
    AddRow(midi_.ports.input_port_names[static_cast<size_t>(k)]);
  filling = false;
}

void MidiPortList::SetPortsOut() {
  filling = true;
  clear();
  for (int k = 1; k <= midi_.ports.out_port_count; ++k)
    AddRow(midi_.ports.output_port_names[static_cast<size_t>(k)]);
  filling = false;
}

void MidiPortList::SelectPort(int row) {
  filling = true;
  if (row < 0 || row >= count()) {
    // Resetting the current row as well as the selection lets a later click on the same row count
    // as a change and raise Action.
    setCurrentRow(-1);
    clearSelection();
  } else {
    setCurrentRow(row);
  }
  filling = false;
}

// Reads the selection rather than the current row; in single-selection mode the first item is the
// one selected.
int MidiPortList::SelectedRow() const {
  const QList<QListWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : row(items.first());
}

// In a cell at left 0, top 22 and 270 wide, the baseline is at 37 and the name box starts at 30
// and is 236 wide. The bold weight is set before measuring, so the ellipsis is placed by the width
// actually drawn.
carvelle::DrawnTexts MidiPortList::RowTexts(int row, bool selected, const QRect& cell) const {
  QFont font = this->font();
  font.setPointSize(12);
  font.setBold(selected);
  const QFontMetrics metrics(font);
  const double baseline = cell.top() + kBaseline;
  const QString name = row >= 0 && row < static_cast<int>(port_names.size())
                           ? port_names[static_cast<size_t>(row)]
                           : QString();
  const QRectF name_box(cell.left() + kNameLeft, cell.top(), cell.width() - kNameLeft - kRightInset, cell.height());
  return {
      {QString::number(row + 1), font, selected ? QColor(0xF0, 0xC6, 0x46) : QColor(0xEC, 0xB6, 0x13),
       QPointF(cell.left() + kNumberLeft, baseline),
       QRectF(cell.left() + kNumberLeft, cell.top(), kNameLeft - kNumberLeft - 2, cell.height())},
      {metrics.elidedText(name, Qt::ElideRight, static_cast<int>(name_box.width())), font,
       selected ? QColor(0xFF, 0xFF, 0xFE) : QColor(0xF4, 0xF4, 0xF4), QPointF(name_box.left(), baseline), name_box},
  };
}

QString MidiPortList::EmptyText() const {
  const carvelle::MidiService* service = midi_.service.get();
  if (service == nullptr || !service->Available()) {
    return QStringLiteral("No MIDI service found: Carvelle works offline.");
  }
  return QStringLiteral("No MIDI ports found.");
}

carvelle::DrawnTexts MidiPortList::VisibleTexts() const {
  carvelle::DrawnTexts texts;
  const QPoint offset = viewport()->pos();
  if (count() == 0) {
    const QRect box = viewport()->rect().adjusted(kMessageInset, kMessageInset, -kMessageInset, -kMessageInset);
    const QString text = EmptyText();
    // Measures with the flags paintEvent draws with, so the baseline is that of the first line of
    // the centred, wrapped message.
    const QRect used = fontMetrics().boundingRect(box, kMessageFlags, text);
    texts.push_back({text, font(), QColor(0xF4, 0xF4, 0xF4), QPointF(used.left(), used.top() + fontMetrics().ascent()) + offset,
                     QRectF(box.translated(offset)), kMessageFlags});
    return texts;
  }
  for (int row = 0; row < count(); ++row) {
    const QRect cell = visualItemRect(item(row));
    if (!cell.intersects(viewport()->rect())) continue;
    // Each text is taken by copy because it is shifted from viewport to list coordinates by the
    // viewport's position.
    for (carvelle::DrawnText text : RowTexts(row, item(row)->isSelected(), cell)) {
      text.baseline += offset;
      text.box.translate(offset);
      texts.push_back(text);
    }
  }
  return texts;
}

void MidiPortList::paintEvent(QPaintEvent* event) {
  // The base class paints first, so the message lands on top of the background. Both draw on the
  // viewport, which is where a scroll area's paint events belong.
  QListWidget::paintEvent(event);
  if (count() > 0) return;
  // An empty list says why: no MIDI service, or no ports.
  QPainter painter(viewport());
  painter.setPen(QColor(0xF4, 0xF4, 0xF4));
  const QRect box = viewport()->rect().adjusted(kMessageInset, kMessageInset, -kMessageInset, -kMessageInset);
  painter.drawText(box, kMessageFlags, EmptyText());
}
