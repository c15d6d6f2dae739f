/*
 * Fills a list widget with port names and paints its rows itself. add_Row puts each name in
 * PortName, not in the item, and the delegate reads it back by row index, so the two must stay in
 * step. BLOCKED is raised around each refill and each selection from code, which keeps the
 * resulting currentRowChanged from reaching Action.
 */
#include "midi/ui/MidiListClass.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "midi/MIDI_Module.h"

namespace {

constexpr int kRowHeight = 22;

// Draws one row: number and name, selected rows on gold, the others on the
// display's dark background, each with a grey line at its bottom.
class RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(MidiListClass* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int r = index.row();
    const QRect cell = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->fillRect(cell, selected ? QColor(0xB3, 0xA4, 0x39) : QColor(0x20, 0x24, 0x18));
    QFont font = painter->font();
    font.setPointSize(12);
    font.setBold(selected);
    painter->setFont(font);
    painter->setPen(selected ? QColor(0xF0, 0xC6, 0x46) : QColor(0xEC, 0xB6, 0x13));
    painter->drawText(cell.left() + 4, cell.top() + 15, QString::number(r + 1));
    painter->setPen(selected ? QColor(0xFF, 0xFF, 0xFE) : QColor(0xF4, 0xF4, 0xF4));
    // A row past the end of PortName still shows its number, with an empty name.
    const QString name = r < static_cast<int>(list_->PortName.size()) ? list_->PortName[static_cast<size_t>(r)] : QString();
    painter->drawText(cell.left() + 30, cell.top() + 15, name);
    painter->setPen(QColor(0x8F, 0x8F, 0x8F));
    painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(240, kRowHeight); }

 private:
  MidiListClass* list_;
};

}  // namespace

MidiListClass::MidiListClass(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new RowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::black);
  setPalette(p);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means that no row is current any more, which is not a choice.
    if (!BLOCKED && row >= 0) emit Action();
  });
}

void MidiListClass::add_Row(const QString& name) {
  addItem(QString());
  const int row = count() - 1;
  if (row < static_cast<int>(PortName.size())) PortName[static_cast<size_t>(row)] = name;
}

void MidiListClass::Set_Ports_In() {
  BLOCKED = true;
  clear();
  // Ports are read from index 1, so port k lands in row k - 1: port 1 fills row 0, which is
  // painted as number 1. Names left over from a longer listing stay in PortName but have no row to
  // show them.
  for (int k = 1; k <= MIDI_Module::MIDIPORT_IN_COUNT; ++k) add_Row(MIDI_Module::MIDIPORT_IN_NAME[static_cast<size_t>(k)]);
  BLOCKED = false;
}

void MidiListClass::Set_Ports_Out() {
  BLOCKED = true;
  clear();
  for (int k = 1; k <= MIDI_Module::MIDIPORT_OUT_COUNT; ++k) add_Row(MIDI_Module::MIDIPORT_OUT_NAME[static_cast<size_t>(k)]);
  BLOCKED = false;
}

void MidiListClass::SELECT_PORT(int row) {
  BLOCKED = true;
  if (row < 0 || row >= count()) {
    setCurrentRow(-1);
    clearSelection();
  } else {
    setCurrentRow(row);
  }
  BLOCKED = false;
}

int MidiListClass::SelectedRow() const {
  // Qt keeps the current row apart from the selection, so this asks for the selected items and not
  // for currentRow().
  const QList<QListWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : row(items.first());
}
