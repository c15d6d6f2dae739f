/*
 * Turns mouse positions on a square into values for up to four program parameters, and shows and
 * edits which parameters those are. Mouse events go from the surface to the pad methods, which
 * limit the position and pass it to PadDrag, either at once or from a timer tick. PadDrag reads
 * the selected preset's parameters, lets the tracker work out the values and sends each through
 * its parameter's control. Assignments live in the preset list. Each button's tag repeats the
 * selected index or row because the wheel steps from it, so SetPreset and SetAxis change both
 * together.
 */
#include "ui/generators/PadControl.h"

#include <QCursor>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "format/Clamping.h"
#include "format/ProgramFormat.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "model/Question.h"
#include "model/UndoHistory.h"
#include "pictures/PictureBook.h"
#include "services/GeneratorEngine.h"
#include "services/PadPresetList.h"
#include "ui/widgets/CanvasControl.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace carvelle {

// The pad square: paints the pad picture and the crosshair and hands the
// mouse to its PadControl.
class PadSurface : public CanvasControl {
 public:
  explicit PadSurface(PadControl* pad) : CanvasControl(pad), pad_(pad) {}

 protected:
  // The press position is not passed on: a press opens the undo step, and values come from drag
  // positions.
  bool EventMouseDown(int, int) override {
    pad_->PadMouseDown();
    return true;
  }
  void EventMouseDrag(int x, int y) override { pad_->PadMouseDrag(x, y); }
  void EventMouseUp(int x, int y) override { pad_->PadMouseUp(x, y); }
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    pad_->PadPaint(g);
  }

 private:
  PadControl* pad_;
};

}  // namespace carvelle

namespace {

using carvelle::PadMotion::kPadSize;

// Both tables are indexed by axis number, so their order has to stay that of the PadMotion axis
// constants.
constexpr int kAxisTops[] = {234, 258, 288, 312};  // A-X, B-X, A-Y, B-Y
const char* const kAxisLabels[] = {"A-X:", "B-X:", "A-Y:", "B-Y:"};
constexpr QRgb kCrosshair = 0xEEBB51;
constexpr int kMenuChoiceLimit = 999;

// The box gets no caption here; paintEvent draws the text beside it, placed from the box's own
// position.
PlainLedCheck* MakeCheck(carvelle::PictureBook& pictures, QWidget* parent, int top,
                         const QString& tip) {
  auto* box = new PlainLedCheck(pictures, parent);
  box->setGeometry(34, top, 91, 13);
  box->group_type = 1;
  box->text_size = 11;
  box->fcolor = QColor(0xFF, 0xFF, 0xFF);
  box->setToolTip(tip);
  return box;
}

}  // namespace

PadControl::PadControl(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
                       const ProgramParameters::ParameterTable& parameters,
                       carvelle::EditBuffer& edit, const carvelle::Questions& questions,
                       QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      controls_(controls),
      parameters_(parameters),
      edit_(edit),
      presets_(std::make_unique<PadPresetList>(parameters)),
      questions_(questions) {
  resize(kDesignWidth, kDesignHeight);
  surface_ = new carvelle::PadSurface(this);
  // Centred by (184 - 170) / 2 = 7 pixels from the left; resizeEvent repeats the sum for other
  // widths.
  surface_->setGeometry(static_cast<int>((kDesignWidth - kPadSize) / 2.0), 4, kPadSize, kPadSize);

  // The top also picks the shape: 201 is the wide presets button, while other tops leave room for
  // an axis label on the left. Both end at the same edge, 10 + 164 = 34 + 140 = 174.
  auto make_button = [this](int top) {
    auto* b = new CommandButton(pictures_, this);
    b->SetBounds(top == 201 ? 10 : 34, top, top == 201 ? 164 : 140, 18);
    b->SetMe(QString(), CommandButton::kRaiseChanged, 203);
    return b;
  };
  presets_button_ = make_button(201);
  connect(presets_button_, &CommandButton::Changed, this, &PadControl::PresetsClicked);
  connect(presets_button_, &CommandButton::MouseWheel, this,
          [this](int, int, int, int dy) { PresetsWheel(dy); });
  for (int axis = 0; axis < carvelle::PadMotion::kAxes; ++axis) {
    CommandButton* b = make_button(kAxisTops[axis]);
    axis_[static_cast<size_t>(axis)] = b;
    connect(b, &CommandButton::Changed, this, [this, axis] { AxisClicked(axis); });
    connect(b, &CommandButton::MouseWheel, this,
            [this, axis](int, int, int, int dy) { AxisWheel(axis, dy); });
  }

  layer_sync_ = MakeCheck(pictures_, this, 339, QStringLiteral("Layer A and B parameter sync."));
  connect(layer_sync_, &PlainLedCheck::Clicked, this,
          [this] { ProgramParameters::SetPadSync(edit_, layer_sync_->current_value); });
  reset_b_ = MakeCheck(
      pictures_, this, 358,
      QStringLiteral(
          "This option should be enabled if Zizirar I causes a drop in USB communication while "
          "processing a stream of commands, specially with the clock set to \"Master Out\". "
          "The pad may send a lots of parameter changes at once."));
  // Switching the option off in mid-drag applies the waiting position and stops the timer, which
  // would otherwise go on ticking.
  connect(reset_b_, &PlainLedCheck::Clicked, this, [this] {
    if (!reset_b_->current_value) FinishTimedReset();
  });
  reset_b_->current_value = false;

  time_par_ = new QTimer(this);
  time_par_->setInterval(kTimedResetMs);
  connect(time_par_, &QTimer::timeout, this, &PadControl::TimeParAction);

  // Comes last because it writes to the presets button and all four axis buttons.
  SetPreset(0);
}

// Defined here, where PadPresetList is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
PadControl::~PadControl() = default;

QWidget* PadControl::Surface() const { return surface_; }

void PadControl::SetValue(bool on) { layer_sync_->SetValue(on); }

void PadControl::SetPreset(int index) {
  // Size() itself is a valid index, that of the last preset. Anything outside 0 to Size() leaves
  // the selection as it was.
  if (index < 0 || index > presets_->Size()) return;
  presets_button_->tag = index;
  // The preset has to be current before its name and rows are read. All four rows are read before
  // SetMousePad stores them back through SetAxis.
  presets_->SetCurrentPad(index);
  SetMousePad(presets_->PresetName(), presets_->XaRow(), presets_->XbRow(), presets_->YaRow(),
              presets_->YbRow());
}

void PadControl::SetMousePad(const QString& name, int xa, int xb, int ya, int yb) {
  presets_button_->SetCaption(name);
  SetPadXA(xa);
  SetPadXB(xb);
  SetPadYA(ya);
  SetPadYB(yb);
}

void PadControl::LoadPad(const QByteArray& block) {
  if (!PadPresetList::LooksLikeRecord(block)) return;
  // The restored preset has one fixed place behind the factory ones. If the last factory index
  // were 9, the first restore would append slot 10 and the next would find 10 <= Size() and
  // overwrite it.
  const int slot = presets_->last_factory_preset + 1;
  // One restored slot: handing the pad a record again replaces it.
  if (slot <= presets_->Size()) {
    presets_->PadApply(block, slot);
  } else if (!presets_->PadAdd(block)) {
    return;
  }
  // Runs before SetPreset, so that the buttons show the rows as they stand after the drop.
  presets_->DropUnknownRows(slot);
  SetPreset(slot);
}

QByteArray PadControl::SavePad() const { return presets_->PadCollect(); }

// The one place where an assignment changes: it stores the row in the selected preset, then
// updates the button's tag and caption. A row outside the table is not refused and shows as
// "NONE".
void PadControl::SetAxis(int axis, int row) {
  switch (axis) {
    case carvelle::PadMotion::kAX:
      presets_->SetXaRow(row);
      break;
    case carvelle::PadMotion::kBX:
      presets_->SetXbRow(row);
      break;
    case carvelle::PadMotion::kAY:
      presets_->SetYaRow(row);
      break;
    default:
      presets_->SetYbRow(row);
      break;
  }
  CommandButton* b = axis_[static_cast<size_t>(axis)];
  b->tag = row;
  b->SetCaption(RowDescription(row));
  // A new parameter on an axis gets its value at the next position.
  tracker_.Forget();
}

void PadControl::SetPadXA(int row) { SetAxis(carvelle::PadMotion::kAX, row); }
void PadControl::SetPadXB(int row) { SetAxis(carvelle::PadMotion::kBX, row); }
void PadControl::SetPadYA(int row) { SetAxis(carvelle::PadMotion::kAY, row); }
void PadControl::SetPadYB(int row) { SetAxis(carvelle::PadMotion::kBY, row); }

// A group number without a short name leaves that part empty, so the text then begins with the
// colon.
QString PadControl::RowDescription(int row) const {
  const GeneratorEngine& gpc = presets_->GPC();
  if (row < 0 || row > presets_->LastRow()) return QStringLiteral("NONE");
  const auto r = static_cast<size_t>(row);
  const int group = gpc.row_groups[r];
  const QString short_name =
      group >= 0 && group < static_cast<int>(parameters_.group_short_names.size())
          ? parameters_.group_short_names[static_cast<size_t>(group)]
          : QString();
  return short_name + QStringLiteral(": ") + gpc.row_names[r];
}

void PadControl::AxisClicked(int axis) {
  const QPoint mouse = QCursor::pos();
  const int row = presets_->GPC().PadPop(questions_, mouse.x(), mouse.y());
  // A result above the limit leaves the axis alone. A negative row passes and sets the axis to
  // "NONE".
  if (row > kMenuChoiceLimit) return;
  SetAxis(axis, row);
  // The A buttons assign both layers.
  if (axis == carvelle::PadMotion::kAX) SetAxis(carvelle::PadMotion::kBX, row);
  if (axis == carvelle::PadMotion::kAY) SetAxis(carvelle::PadMotion::kBY, row);
}

// Unlike a click, the wheel on an A button leaves the B axis alone, so the two layers can be given
// different rows. The lowest step is -1, which is "NONE".
void PadControl::AxisWheel(int axis, int delta_y) {
  // A sideways scroll steps nothing.
  if (delta_y == 0) return;
  const int64_t target = axis_[static_cast<size_t>(axis)]->tag + (delta_y < 0 ? -1 : 1);
  SetAxis(axis, static_cast<int>(carvelle::AssertSize(target, -1, presets_->GPC().last_pad_row)));
}

void PadControl::PresetsClicked() {
  const QPoint mouse = QCursor::pos();
  SetPreset(presets_->SelectPreset(questions_, mouse.x(), mouse.y()));
}

void PadControl::PresetsWheel(int delta_y) {
  if (delta_y == 0) return;
  const int64_t target = presets_button_->tag + (delta_y < 0 ? -1 : 1);
  // At preset 0 a downward step gives -1, which SetPreset ignores, so the wheel stops there
  // instead of wrapping round.
  SetPreset(static_cast<int>(carvelle::AssertSize(target, -1, presets_->Size())));
}

void PadControl::PadMouseDown() {
  pad_pressed = true;
  // One step for the whole drag, however many parameters it moves.
  edit_.undo_history().AddMParams(carvelle::EditCommand::kPadChanges);
}

void PadControl::PadMouseDrag(int x, int y) {
  if (!pad_pressed) return;
  // Dragging past the edge holds the end value: x = 200 becomes 170 and y = -5 becomes 0. Both
  // ends are included.
  drag_x = std::clamp(x, 0, kPadSize);
  drag_y = std::clamp(y, 0, kPadSize);
  if (!reset_b_->current_value) {
    PadDrag(drag_x, drag_y);
    return;
  }
  // Started only when idle. Restarting it on each move would keep putting off the tick while the
  // mouse is moving; this way a tick takes the newest drag_x and drag_y, and positions in between
  // are skipped.
  if (!time_par_->isActive()) time_par_->start();
}

// The waiting position is sent before the signal, so listeners hear of the release after the last
// values. The signal carries the raw position, which may lie outside the pad.
void PadControl::PadMouseUp(int x, int y) {
  FinishTimedReset();
  emit EventPadMouseUp(x, y);
}

void PadControl::FinishTimedReset() {
  if (!time_par_->isActive()) return;
  time_par_->stop();
  TimeParAction();
}

void PadControl::TimeParAction() { PadDrag(drag_x, drag_y); }

void PadControl::PadDrag(int x, int y) {
  const bool moved = x != pad_x || y != pad_y;
  pad_x = x;
  pad_y = y;
  // The order A-X, B-X, A-Y, B-Y is that of the axis constants; `maxima` has to match it entry by
  // entry.
  const std::array<int, carvelle::PadMotion::kAxes> parameters = {
      presets_->XaParameter(), presets_->XbParameter(), presets_->YaParameter(),
      presets_->YbParameter()};
  std::array<int, carvelle::PadMotion::kAxes> maxima{};
  auto& controls = controls_.controls;
  for (size_t k = 0; k < parameters.size(); ++k) {
    // The B axes take the maximum of the same parameter's layer-A control.
    const int p = parameters[k];
    // An axis without a parameter, or whose control does not exist, keeps a maximum of 0.
    if (p >= 0 && p < carvelle::kLayerSize && controls[static_cast<size_t>(p)]) {
      maxima[k] = controls[static_cast<size_t>(p)]->max_value;
    }
  }
  for (const auto& send : tracker_.Drag(x, y, parameters, maxima)) {
    if (auto& control = controls[static_cast<size_t>(send.parameter)])
      control->SetValueAndSend(send.value);
  }
  // The timer repeats until it is stopped, so a resting mouse brings the same position again; that
  // needs no repaint.
  if (moved) surface_->update();
}

void PadControl::PadPaint(QPainter& g) const {
  g.drawImage(QPoint(0, 0), pictures_.MorphPic(), QRect(0, 0, kPadSize, kPadSize));
  g.setPen(QColor(kCrosshair));
  g.drawLine(pad_x, 0, pad_x, kPadSize);
  g.drawLine(0, pad_y, kPadSize, pad_y);
}

void PadControl::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setPen(QColor(0xF4, 0xF4, 0xF4));
  g.drawText(4, presets_button_->y() - 6, QStringLiteral("Presets:"));
  for (int axis = 0; axis < carvelle::PadMotion::kAxes; ++axis) {
    g.drawText(4, axis_[static_cast<size_t>(axis)]->y() + 12, QString::fromLatin1(kAxisLabels[axis]));
  }
  g.setPen(QColor(0x60, 0x60, 0x60));
  g.setBrush(Qt::NoBrush);
  // The frames are measured from the surface and follow it when it moves: 170 + 2 * 4 = 178
  // outside, 170 + 2 * 2 = 174 inside.
  const QPoint pad = surface_->pos();
  // Outlines of 178 and 174 pixels: drawRect adds the pen's pixel.
  g.drawRect(pad.x() - 4, pad.y() - 4, 177, 177);
  g.drawRect(pad.x() - 2, pad.y() - 2, 173, 173);
  g.setPen(QColor(0xF7, 0xF7, 0xF7));
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  g.setFont(font);
  g.drawText(layer_sync_->x() + 26, layer_sync_->y() + 10, QStringLiteral("Layer A-B Sync "));
  g.drawText(reset_b_->x() + 26, reset_b_->y() + 10, QStringLiteral("Timed reset"));
}

void PadControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only the square is centred again; the buttons and boxes keep their places. A width of 200 puts
  // it at 15.
  surface_->move(static_cast<int>((width() - kPadSize) / 2.0), 4);
}
