/*
 * Shows the generator's exclusion filter as a list with check marks, group boxes and two layer
 * boxes, and passes the user's clicks on to it. GeneratorFilter holds the rules and the state; the
 * list model reads its marks directly, and the boxes are brought into line by ShowState after a
 * change. The constructor builds and connects the controls, but the list has no rows until Open
 * has run. Rows reach the filter by two paths: check marks through the model's setData, other
 * clicks through the list view's signals.
 */
#include "ui/generators/GeneratorFilterPanel.h"

#include <algorithm>

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/ListScrollBar.h"

namespace carvelle {

namespace {

constexpr int kColumns = 3;
constexpr int kCheckColumn = 1;
constexpr int kRowHeight = 18;

// Every cell on one dark background; the selected line's text black, every
// other line's white. Excluded and included lines differ only in the mark.
class FilterCellPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->fillRect(option.rect, Rgb(0x21333D));
    QStyleOptionViewItem cell(option);
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // Without these two flags the style draws no highlight or focus frame of its own over the dark
    // ground, so the text colour alone shows the selection. The model supplies no foreground role
    // that would replace that colour.
    cell.state &= ~QStyle::State_Selected;
    cell.state &= ~QStyle::State_HasFocus;
    const QColor text = selected ? Rgb(0x000000) : Rgb(0xFFFFFF);
    cell.palette.setColor(QPalette::Text, text);
    cell.palette.setColor(QPalette::WindowText, text);
    QStyledItemDelegate::paint(painter, cell, index);
  }
};

}  // namespace

GenFilterRows::GenFilterRows(GeneratorFilter& filter, QObject* parent)
    : QAbstractTableModel(parent), filter_(filter) {}

// A valid parent asks for the children of a cell, and a table has none.
int GenFilterRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}
int GenFilterRows::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant GenFilterRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  const int row = index.row();
  if (role == Qt::DisplayRole) {
    // Padded to three digits: row 7 reads "007".
    if (index.column() == 0) return QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0'));
    if (index.column() == 2) return filter_.Generator().row_names[static_cast<size_t>(row)];
    return {};
  }
  if (role == Qt::CheckStateRole && index.column() == kCheckColumn)
    return filter_.Mark(row) ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool GenFilterRows::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::CheckStateRole || index.column() != kCheckColumn)
    return false;
  // The filter decides what the click does, so the cell is announced as changed even when its mark
  // stayed the same.
  filter_.CellAction(index.row(), index.column(), value.toInt() == Qt::Checked);
  // The filter may have kept the mark (an exempt row): show what it holds.
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags GenFilterRows::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // This flag lets the delegate turn a click on the box into a setData call. The view's
  // NoEditTriggers setting does not stop that, as no editor is opened.
  if (index.column() == kCheckColumn) f |= Qt::ItemIsUserCheckable;
  return f;
}

void GenFilterRows::RefreshMarks() {
  // With no rows the last index would be invalid, so nothing is announced.
  if (rows_ > 0)
    emit dataChanged(index(0, kCheckColumn), index(rows_ - 1, kCheckColumn), {Qt::CheckStateRole});
}

void GenFilterRows::Fill() {
  beginResetModel();
  // The count has to change between the begin and end calls, so that the view drops its old
  // indexes and selection before it reads the new rows.
  rows_ = filter_.RowCount();
  endResetModel();
}

FilterListView::FilterListView(QWidget* parent) : QTableView(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Scrolling by item makes the scroll bar's value a row number, which is what MouseWheel reports.
  // The bar is hidden but still keeps that value.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setFont(SystemFont(12));
  setItemDelegate(new FilterCellPainter(this));
  setShowGrid(true);
  setStyleSheet(
      QStringLiteral("QTableView { background-color: #21333D; gridline-color: #4A5A63; }"));
}

void FilterListView::mouseReleaseEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  QTableView::mouseReleaseEvent(event);
  // The base class has by now passed a click on a check box to setData, so the mark column is left
  // out here to avoid handling it twice. Below the last row the index is invalid and both row and
  // column are reported as -1. MouseUp comes last, after either path.
  if (at.column() != kCheckColumn) emit CellClick(at.isValid() ? at.row() : -1, at.column());
  emit MouseUp();
}

void FilterListView::wheelEvent(QWheelEvent* event) {
  emit MouseWheel(verticalScrollBar()->value());
  QTableView::wheelEvent(event);
}

}  // namespace carvelle

namespace {

constexpr int kGridLeft = 160, kGridTop = 83, kGridWidth = 194, kGridHeight = 288;
constexpr int kBoxLeft = 2, kBoxWidth = 146, kBoxHeight = 13, kOpenedBoxHeight = 12;
// The first group box placed below box 121 when the panel opens.
constexpr int kOscillator2Box = 121;
// The highest index placed, not a count: the loop in Open includes it and moves nineteen boxes, 0
// to 18.
constexpr int kPlacedBoxes = 18;

QFont PanelFont(bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  font.setBold(bold);
  return font;
}

PlainLedCheck* NewBox(carvelle::PictureBook& pictures, QWidget* parent, int index, int top,
                      int width) {
  auto* box = new PlainLedCheck(pictures, parent, index);
  box->setGeometry(kBoxLeft, top, width, kBoxHeight);
  box->fcolor = carvelle::Rgb(0xFFFFFF);
  box->text_size = 11;
  box->current_value = false;
  return box;
}

}  // namespace

// The engine is declared before the filter in the class and must stay so, because the filter is
// built on *gen_ and has to be destroyed before it.
GeneratorFilterPanel::GeneratorFilterPanel(carvelle::PictureBook& pictures,
                                           const ProgramParameters::ParameterTable& parameters,
                                           carvelle::EditBuffer& edit, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      parameters_(parameters),
      edit_(edit),
      gen_(std::make_unique<GeneratorEngine>(parameters)),
      filter_(*gen_, edit) {
  resize(kDesignWidth, kDesignHeight);
  setAttribute(Qt::WA_TranslucentBackground);
  rows_ = new carvelle::GenFilterRows(filter_, this);
  pp_grid_ = new carvelle::FilterListView(this);
  pp_grid_->setObjectName(QStringLiteral("PPGrid"));
  pp_grid_->setModel(rows_);
  pp_grid_->setGeometry(kGridLeft, kGridTop, kGridWidth, kGridHeight);
  // Widths take hold only once the model has given the header its three columns, so setModel comes
  // first.
  pp_grid_->setColumnWidth(0, 30);
  pp_grid_->setColumnWidth(1, 18);
  pp_grid_->setColumnWidth(2, 170);

  ls_ = new ListScrollBar(pictures_, this);
  ls_->setObjectName(QStringLiteral("LS"));
  ls_->setGeometry(358, kGridTop, 16, 100);
  ls_->max_value = 100;
  ls_->page_step = 10;
  ls_->orientation_kind = 0;

  reset_all_button_ = new CommandButton(pictures_, this);
  reset_all_button_->setObjectName(QStringLiteral("ResetBut"));
  reset_all_button_->setGeometry(29, 593, 80, 15);
  connect(reset_all_button_, &CommandButton::OpenMe, this, [this] {
    reset_all_button_->SetMe(QStringLiteral("Reset All"), CommandButton::kRaiseChanged, 203);
  });
  connect(reset_all_button_, &CommandButton::Changed, this, [this] { filter_.ResetAll(); });

  for (int layer = 0; layer < 2; ++layer) {
    inclay_[layer] = NewBox(pictures_, this, layer, layer == 0 ? 5 : 30, kBoxWidth);
    PlainLedCheck* box = inclay_[layer];
    connect(box, &PlainLedCheck::Clicked, this,
            [this, box, layer] { filter_.LayerClicked(layer, box->current_value); });
  }
  // Open and paintEvent look boxes up with at(), which throws on a missing key, so this table must
  // keep indexes 0 to 18 and 121.
  for (const GeneratorFilter::Box& spec : GeneratorFilter::Boxes()) {
    PlainLedCheck* box = NewBox(pictures_, this, spec.index, spec.top, kBoxWidth);
    box->group_type = spec.group;
    exclf_[spec.index] = box;
    connect(box, &PlainLedCheck::OpenMe, box,
            [box] { box->resize(box->width(), kOpenedBoxHeight); });
    connect(box, &PlainLedCheck::Clicked, this,
            [this, box] { filter_.BoxClicked(box->Index(), box->current_value); });
  }

  // The controls are updated first, so a host that handles Changed finds them already showing the
  // new state.
  connect(&filter_, &GeneratorFilter::Changed, this, [this] {
    ShowState();
    emit Changed();
  });
  connect(pp_grid_, &carvelle::FilterListView::CellClick, this, [this](int row, int column) {
    filter_.CellClick(row, column);
    ShowState();
  });
  connect(pp_grid_, &carvelle::FilterListView::MouseUp, this, [this] {
    filter_.MouseUp();
    ShowState();
  });
  connect(pp_grid_, &carvelle::FilterListView::MouseWheel, this,
          [this](int top) { ls_->SetPosition(top); });
}

// Members are destroyed before the QWidget base deletes the child widgets, so without this the
// list would briefly hold a model whose filter is gone.
GeneratorFilterPanel::~GeneratorFilterPanel() {
  // The list's model reads the filter, which dies with this panel.
  pp_grid_->setModel(nullptr);
}

void GeneratorFilterPanel::Open() {
  if (opened_) return;
  // Set before the steps below, so a handler of OpenMe that calls Open again returns at once.
  opened_ = true;
  rows_->Fill();
  filter_.SetParGrid();
  // Written straight into the field; ShowState at the end corrects a box if the filter says
  // otherwise.
  for (PlainLedCheck* box : inclay_) box->current_value = true;
  emit OpenMe();
  // Read after OpenMe, so if a handler moves this box the others follow it. Box 0 lands 20 pixels
  // below it and box 18 lands 380 below.
  const int top = exclf_.at(kOscillator2Box)->y();
  for (int index = 0; index <= kPlacedBoxes; ++index) {
    PlainLedCheck* box = exclf_.at(index);
    box->move(kBoxLeft, top + 20 + 20 * index);
  }
  ls_->linked_list = pp_grid_;
  ls_->SetMax();
  filter_.SetExemptions();
  ShowState();
}

// Loads nothing itself: the bytes must already be in the generator.
void GeneratorFilterPanel::LoadPref() { ShowState(); }

void GeneratorFilterPanel::MarkByCode(int row, bool mark) {
  // The scope object has to live until the filter has taken the mark, so that the change counts as
  // one shown and not as an edit. Only the list is refreshed here; the group boxes wait for the
  // next ShowState.
  const carvelle::ChangeOriginScope shown(&edit_, carvelle::ChangeOrigin::kShown);
  filter_.MarkByCode(row, mark);
  rows_->RefreshMarks();
}

void GeneratorFilterPanel::ResizeMe(int height) {
  if (height < 10) return;
  resize(width(), height);
  // With the list at y 83, a height of 695 gives it 592. Below 113 the result is under 10, so the
  // panel shrinks but the list keeps its last size.
  const int v = height - pp_grid_->y() - 20;
  if (v < 10) return;
  pp_grid_->resize(pp_grid_->width(), v);
  ls_->SetMax();
}

int GeneratorFilterPanel::SmallestHeight() const {
  int bottom = 0;
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isHidden() is false for a child that merely waits for the panel to be shown, so the measure
    // also works before that. QRect::bottom() is the last row inside the rectangle, hence the + 1:
    // a button at 593, 15 high, needs 608.
    if (child != pp_grid_ && child != ls_ && !child->isHidden()) bottom = std::max(bottom, child->geometry().bottom() + 1);
  }
  return bottom;
}

PlainLedCheck* GeneratorFilterPanel::ExcludeCheck(int index) const {
  const auto found = exclf_.find(index);
  return found == exclf_.end() ? nullptr : found->second;
}

PlainLedCheck* GeneratorFilterPanel::IncludeLayerCheck(int index) const {
  return index == 0 || index == 1 ? inclay_[index] : nullptr;
}

void GeneratorFilterPanel::ShowState() {
  rows_->RefreshMarks();
  for (const auto& [index, box] : exclf_) {
    // Only a box that differs is set, so repeated calls leave matching boxes alone.
    if (box->current_value != filter_.BoxValue(index)) box->SetValue(filter_.BoxValue(index));
  }
  for (int layer = 0; layer < 2; ++layer) {
    if (inclay_[layer]->current_value != filter_.LayerIncluded(layer))
      inclay_[layer]->SetValue(filter_.LayerIncluded(layer));
  }
}

void GeneratorFilterPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter g(this);
  g.setPen(carvelle::Rgb(0xF7F7F7));
  g.setFont(PanelFont(true));
  carvelle::DrawTextAt(g, 6, 64, QStringLiteral("Exclude Program Parameters:"));
  g.setFont(PanelFont(false));
  const int head = pp_grid_->y() - 5;
  carvelle::DrawTextAt(g, pp_grid_->x() + 8, head, QStringLiteral("No."));
  carvelle::DrawTextAt(g, pp_grid_->x() + 40, head, QStringLiteral("E"));
  carvelle::DrawTextAt(g, pp_grid_->x() + 70, head, QStringLiteral("Parameters"));
  // Box 6 stands for the whole column, as the group boxes share one left edge: 2 + 32 puts the
  // captions at 34.
  const int x = exclf_.at(6)->x() + 32;
  for (const GeneratorFilter::Box& spec : GeneratorFilter::Boxes()) {
    const PlainLedCheck* box = exclf_.at(spec.index);
    const int group = static_cast<int>(box->group_type);
    // The table's group name is used only when the box asks for it and its group number is a valid
    // index; otherwise the fixed caption is drawn.
    const QString caption = spec.caption_from_group_name && group >= 0 &&
                                    group < static_cast<int>(parameters_.group_names.size())
                                ? parameters_.group_names[static_cast<size_t>(group)]
                                : QString::fromLatin1(spec.caption);
    // Taken from the box's present position, so the captions follow when Open moves the boxes.
    carvelle::DrawTextAt(g, x, box->y() + 11, caption);
  }
  const int layer_x = inclay_[0]->x() + 23;
  carvelle::DrawTextAt(g, layer_x, inclay_[0]->y() + 11, QStringLiteral("Include Layer A"));
  carvelle::DrawTextAt(g, layer_x, inclay_[1]->y() + 11, QStringLiteral("Include Layer B"));
}
