/*
 * Shows a group of parameter knobs over a tiled background and passes the mouse on to them.
 * InitializeGateGroup builds the knobs from the kKnobs table and draws them into
 * background_picture, which paintEvent copies to the screen; a changed knob is first redrawn there
 * by DrawPar. Mouse events find their knob by position or by current_control, let it act and then
 * raise ParamChanged, and the new value shows once the host calls SetShownValue. knobs_ and
 * control_numbers run in parallel by index.
 */
#include "ui/widgets/KnobGroupCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <array>

#include "format/ProgramFormat.h"
#include "model/EditBuffer.h"
#include "pictures/PictureBook.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// The background tile: the top-left 50 x 172 of ImgGroupPx.
constexpr int kTileWidth = 50;
constexpr int kTileHeight = 172;

// One knob of a group, by its layer-A parameter number; layer B adds 2048
// and keeps place, size and range.
struct KnobRow {
  int group;
  int parameter;
  const char* caption_a;
  const char* caption_b;
  int group_field;
  int left, top, width, height;
  int min, max;
  int kind;
  int value_text_kind;
};

constexpr int kKnob = carvelle::ParamDef::kKindKnob;
constexpr int kDivide = carvelle::ParamDef::kKindStripDivide;

// In list order within each group.
constexpr std::array<KnobRow, 17> kKnobs{{
    {15, 386, "BPM", "BPM", 15, 16, 54, 60, 65, 30, 250, kKnob, 6},
    {15, 387, "DIVIDE", "DIVIDE", 15, 84, 30, 138, 114, 0, 12, kDivide, 5},
    {70, 172, "CUTOFF", "CUTOFF", 4, 0, 0, 65, 65, 0, 164, kKnob, 0},
    {70, 173, "RESONANCE", "RESONANCE", 4, 80, 0, 65, 65, 0, 127, kKnob, 0},
    {8, 184, "MIX FX 1", "MIX", 8, 0, 0, 65, 65, 0, 127, kKnob, 0},
    {8, 194, "MIX FX 2", "MIX", 9, 70, 0, 65, 65, 0, 127, kKnob, 0},
    {1, 181, "VCA LEVEL ", "VCA LEVEL ", 18, 55, 0, 70, 70, 0, 127, kKnob, 0},
    {1, 2, "INST 1 LEVEL", "INST 1 LEVEL", 18, 0, 70, 70, 70, 0, 127, kKnob, 0},
    {1, 67, "INST 2 LEVEL", "INST 2 LEVEL", 18, 110, 70, 70, 70, 0, 127, kKnob, 0},
    {1, 137, "OSC 1 LEVEL", "OSC 1 LEVEL", 18, 0, 140, 70, 70, 0, 127, kKnob, 0},
    {1, 150, "OSC 2 LEVEL", "OSC 2 LEVEL", 18, 110, 140, 70, 70, 0, 127, kKnob, 0},
    {101, 2, "INST 1 LEVEL", "INST 1 LEVEL", 18, 0, 0, 70, 70, 0, 127, kKnob, 0},
    {101, 58, "INST 1 BOOST", "INST 1 BOOST", 1, 100, 0, 70, 70, 0, 3, kKnob, 116},
    {101, 32, "INST 1 PAN", "INST 1 PAN", 18, 200, 0, 70, 70, 0, 127, kKnob, 217},
    {102, 67, "INST 2 LEVEL", "INST 2 LEVEL", 18, 0, 0, 70, 70, 0, 127, kKnob, 0},
    {102, 123, "INST 2 BOOST", "INST 2 BOOST", 2, 100, 0, 70, 70, 0, 3, kKnob, 116},
    {102, 97, "INST 2 PAN", "INST 2 PAN", 18, 200, 0, 70, 70, 0, 127, kKnob, 217},
}};

// The empty group has no rows in the table, so it counts as unknown here and has to be handled
// before this test.
bool KnownGroup(int group) {
  for (const KnobRow& row : kKnobs) {
    if (row.group == group) return true;
  }
  return false;
}

}  // namespace

KnobGroupCanvas::KnobGroupCanvas(carvelle::PictureBook& pictures,
                                 const ProgramParameters::DrawnControls& controls,
                                 const EditorPreferences::Preferences& preferences,
                                 carvelle::EditBuffer& edit, QWidget* parent)
    : QWidget(parent),
      controls_(controls),
      preferences_(preferences),
      edit_(edit),
      pictures_(pictures) {
  // Without tracking, Qt sends moves only while a button is held, and the wheel finds its knob by
  // the last move position.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here because the header only forward-declares ParameterWidget, and unique_ptr needs the
// full type to delete it.
KnobGroupCanvas::~KnobGroupCanvas() = default;

void KnobGroupCanvas::InitializeGateGroup(int group, int layer) {
  group_layer = layer;
  group_type = group;
  width_px = width();
  height_px = height();

  // A canvas without area keeps a null picture; DrawPar then does nothing and paintEvent paints
  // black.
  background_picture = QImage();
  if (width_px > 0 && height_px > 0) {
    background_picture = QImage(width_px, height_px, QImage::Format_ARGB32_Premultiplied);
    background_picture.fill(Qt::black);
    QPainter g(&background_picture);
    DrawTiles(g, 0, 0, width_px, height_px);
  }

  if (group == kEmpty) {
    last_control = -1;
    control_numbers.clear();
    knobs_.clear();
    update();
    return;
  }
  if (!KnownGroup(group)) {
    update();
    return;
  }

  // Layer B shifts the parameter number: CUTOFF, 172 on layer A, becomes 172 + 2048 = 2220.
  const int offset = layer < 1 ? 0 : carvelle::kLayerSize;
  std::vector<std::unique_ptr<ParameterWidget>> knobs;
  std::vector<int> numbers;
  for (const KnobRow& row : kKnobs) {
    if (row.group != group) continue;
    const int n = row.parameter + offset;
    auto knob = std::make_unique<ParameterWidget>();
    knob->edit_buffer = &edit_;
    knob->pictures = &pictures_;
    knob->InitializeMe(n, row.group_field, QString::fromLatin1(offset == 0 ? row.caption_a : row.caption_b),
                       row.left, row.top, row.width, row.height, row.min, row.max, row.kind,
                       row.value_text_kind, n);
    knob->visible = true;
    numbers.push_back(n);
    knobs.push_back(std::move(knob));
  }
  // Both lists are replaced together so that an index means the same knob in each; earlier knob
  // pointers die here.
  knobs_ = std::move(knobs);
  control_numbers = std::move(numbers);
  last_control = static_cast<int>(control_numbers.size()) - 1;
  show();
  // Needs the new lists and the new background in place, as it draws each knob into the picture.
  ShowEditBuffer();
  update();
}

ParameterWidget* KnobGroupCanvas::Knob(int parameter) const {
  if (last_control < 0) return nullptr;
  // Counted over knobs_, because before the first build control_numbers holds a lone 0 with no
  // knob behind it.
  for (size_t i = 0; i < knobs_.size(); ++i) {
    if (control_numbers[i] == parameter) return knobs_[i].get();
  }
  return nullptr;
}

void KnobGroupCanvas::SetShownValue(int parameter, int value) {
  ParameterWidget* knob = Knob(parameter);
  if (knob == nullptr) return;
  // No ParamChanged is raised from here, so a host that answers that signal with SetShownValue
  // does not start a loop.
  knob->SetValueSilently(value);
  DrawPar(*knob);
}

void KnobGroupCanvas::Redraw(bool /*erase_background*/) { update(); }

void KnobGroupCanvas::RedrawRect(int left, int top, int width, int height,
                                 bool /*erase_background*/) {
  update(left, top, width, height);
}

void KnobGroupCanvas::ShowEditBuffer() {
  const ProgramRecord& edit = edit_.program();
  for (size_t i = 0; i < knobs_.size(); ++i) {
    const int n = control_numbers[i];
    if (n < 0 || n >= carvelle::kProgramSize) continue;
    const ParameterWidget* def = controls_.controls[static_cast<size_t>(n)].get();
    // The bound keeps the last byte of the program from being read as the first half of a pair.
    const bool pair = def != nullptr && def->is_msb && n + 1 < carvelle::kProgramSize;
    const int value = pair ? edit.LmGet(n) : edit.data_bytes[static_cast<size_t>(n)];
    knobs_[i]->SetValueSilently(value);
    DrawPar(*knobs_[i]);
  }
}

void KnobGroupCanvas::DrawPar(ParameterWidget& knob) {
  if (background_picture.isNull()) return;
  QPainter g(&background_picture);
  // The ground under the knob first, so a knob picture with see-through
  // parts does not keep traces of the value it showed before.
  const QRect rect(knob.left_px, knob.top_px, knob.width_px, knob.height_px);
  g.setClipRect(rect);
  // The tiles start at the canvas origin, not at the knob, so the pattern meets the surrounding
  // ground; the clip spares the neighbouring knobs.
  DrawTiles(g, 0, 0, background_picture.width(), background_picture.height());
  g.setClipping(false);
  knob.GetImage(g);
  g.end();
  RedrawRect(knob.left_px, knob.top_px, knob.width_px, knob.height_px, false);
}

// Tiles may overhang the right and bottom edges: a picture 120 wide and 200 high takes x = 0, 50
// and 100 in rows at 0 and 172. Only the first row follows `top`, so the rows fit together when
// callers pass 0.
void KnobGroupCanvas::DrawTiles(QPainter& g, int /*left*/, int top, int width, int height) const {
  const QImage& tile = pictures_.ImgGroupPx();
  const QRect source(0, 0, kTileWidth, kTileHeight);
  for (int x = 0; x < width; x += kTileWidth) {
    g.drawImage(QRect(x, top, kTileWidth, kTileHeight), tile, source);
  }
  // Further rows from y = 172 on, however tall the canvas.
  for (int y = kTileHeight; y < height; y += kTileHeight) {
    for (int x = 0; x < width; x += kTileWidth) {
      g.drawImage(QRect(x, y, kTileWidth, kTileHeight), tile, source);
    }
  }
}

int KnobGroupCanvas::FindControl(int x, int y) const {
  for (int i = 0; i <= last_control && i < static_cast<int>(knobs_.size()); ++i) {
    const ParameterWidget& k = *knobs_[static_cast<size_t>(i)];
    // The edges themselves do not hit: a knob at left 0 with width 65 answers for x from 1 to 64.
    if (k.left_px < x && x < k.left_px + k.width_px && k.top_px < y && y < k.top_px + k.height_px) {
      return control_numbers[static_cast<size_t>(i)];
    }
  }
  return -1;
}

bool KnobGroupCanvas::EventMouseDown(int x, int y) {
  const int n = FindControl(x, y);
  if (n < 0) return false;
  current_control = n;
  ParameterWidget& k = *Knob(n);
  const bool r = k.MouseDown(x - k.left_px, y - k.top_px);
  // The knob must not be used after the signal, since a slot that builds the group again destroys
  // it; the result is therefore saved first.
  emit ParamChanged(n, k.current_value);
  return r;
}

void KnobGroupCanvas::EventMouseDrag(int x, int y) {
  // A rebuild during the drag can drop the pressed parameter, for example by changing the layer;
  // the drag then has no knob to act on.
  ParameterWidget* k = Knob(current_control);
  if (k == nullptr) return;
  k->MouseDrag(x - k->left_px, y - k->top_px, preferences_);
  // The candidate is compared because current_value stays at the shown value until the host
  // refreshes it.
  if (k->candidate_value == drag_value) return;
  drag_value = k->candidate_value;
  emit ParamChanged(current_control, k->current_value);
}

void KnobGroupCanvas::EventMouseUp(int x, int y) {
  ParameterWidget* k = Knob(current_control);
  if (k == nullptr) return;
  k->MouseUp(x - k->left_px, y - k->top_px);
  emit ParamChanged(current_control, k->current_value);
}

bool KnobGroupCanvas::EventMouseWheel(int /*x*/, int /*y*/, int /*delta_x*/, int delta_y) {
  const int n = FindControl(mouse_x, mouse_y);
  if (n < 0) return false;
  ParameterWidget& k = *Knob(n);
  const bool r = k.MouseWheel(delta_y, preferences_);
  emit ParamChanged(n, k.current_value);
  return r;
}

void KnobGroupCanvas::EventMouseMove(int x, int y) {
  mouse_x = x;
  mouse_y = y;
}

void KnobGroupCanvas::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (background_picture.isNull()) {
    p.fillRect(event->rect(), Qt::black);
    return;
  }
  // Source and target are the same rectangle, so the pixels go out unscaled and just the exposed
  // part is copied.
  p.drawImage(event->rect(), background_picture, event->rect());
}

void KnobGroupCanvas::mousePressEvent(QMouseEvent* event) { press_.Press(*this, *event); }

void KnobGroupCanvas::mouseMoveEvent(QMouseEvent* event) { press_.Move(*this, *event); }

void KnobGroupCanvas::mouseReleaseEvent(QMouseEvent* event) { press_.Release(*this, *event); }

// Qt reports a turn away from the user as positive, so a step of 120 is handed on as -120.
void KnobGroupCanvas::wheelEvent(QWheelEvent* event) {
  const QPoint at = event->position().toPoint();
  // The knobs count a turn toward the user as positive.
  EventMouseWheel(at.x(), at.y(), -event->angleDelta().x(), -event->angleDelta().y());
  // Ignoring the event lets Qt offer it to the parent widget, even when a knob has used the turn.
  event->ignore();
}
