/*
 * Keeps a parameter-group panel's picture in step with the edit buffer and passes mouse and wheel
 * input to the control under the pointer. Drawing goes through the painter bgh, which is open on
 * panel_picture or, while painting from the model, on the widget itself, so the same routines
 * serve both targets. Code about to change the picture calls NeedPicture first, which makes a
 * picture that was put off. The list control_numbers, cut off at last_control, drives both the
 * refresh and the hit test. group_type has to be set before InitializeGroups and SetSize, because
 * both choose by it.
 */
#include "ui/editor/GroupPanel.h"

#include <QPaintEvent>
#include <cmath>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "services/CurrentSamples.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

constexpr int kDisplayKind = 24;
constexpr int kSequencerKind = 17;

// The instrument display's wheel bands: category above y 44, sample select
// from 44 to 63 (layer-A numbers of instrument 1; instrument 2 adds 65).
constexpr int kCategory1 = 36;
constexpr int kSelect1 = 35;
constexpr int kInstrumentStep = 65;

}  // namespace

GroupPanel::GroupPanel(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
                       const ProgramParameters::ParameterTable& parameters,
                       const EditorPreferences::Preferences& preferences,
                       const EditorMemory::SequencerModel& sequencer,
                       const CurrentSamples::SampleList& samples, carvelle::EditBuffer& edit,
                       QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index),
      pictures_(pictures),
      controls_(controls),
      parameters_(parameters),
      preferences_(preferences),
      sequencer_(sequencer),
      samples_(samples),
      edit_(edit) {
  // Without tracking, Qt reports moves only while a button is held, and MouseMove could not switch
  // the cursor over the copy corner.
  setMouseTracking(true);
  // Tells Qt not to clear the background before a paint, so the paint code has to cover the
  // exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

GroupPanel::~GroupPanel() {
  // Ends painting while panel_picture, the image the painter is normally open on, still exists.
  if (bgh) bgh->end();
}

ParameterWidget* GroupPanel::ParameterControl(int n) const {
  if (n < 0 || n >= carvelle::kParameterCount) return nullptr;
  return controls_.controls[static_cast<size_t>(n)].get();
}

// Any layer other than 0 counts as B, here and in LayerCaption.
int GroupPanel::LayerBase() const { return group_layer == 0 ? 0 : carvelle::kLayerParameterCount; }

QString GroupPanel::LayerCaption() const {
  return group_layer != 0 ? QStringLiteral("LAYER B") : QStringLiteral("LAYER A");
}

void GroupPanel::DropPainter() {
  if (!bgh) return;
  // A QPainter must not outlive the image it is open on, so this has to run before panel_picture
  // is replaced or dropped.
  bgh->end();
  bgh.reset();
}

QSize GroupPanel::KindSize() const {
  // A kind outside the table takes the sizes of entry 0 instead of indexing past the end.
  const int kind =
      (group_type >= 0 && group_type < static_cast<int>(parameters_.group_widths.size()))
          ? group_type
          : 0;
  return {parameters_.group_widths[static_cast<size_t>(kind)],
          parameters_.group_heights[static_cast<size_t>(kind)]};
}

void GroupPanel::NewBuffer(int width, int height) {
  DropPainter();
  // A QPainter cannot open on an empty image, so a size such as 0 x 172 becomes 2 x 2 and bgh
  // still works.
  if (width < 1 || height < 1) {
    width = 2;
    height = 2;
  }
  // A picture of the same size is cleared in place.
  if (panel_picture.size() != QSize(width, height) ||
      panel_picture.format() != QImage::Format_ARGB32_Premultiplied) {
    panel_picture = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  }
  panel_picture.fill(Qt::black);
  bgh = std::make_unique<QPainter>(&panel_picture);
}

void GroupPanel::MakePicture() {
  const QSize size = KindSize();
  NewBuffer(size.width(), size.height());
  DrawPicture();
}

void GroupPanel::DrawPicture() {
  DrawGround();
  if (instrument_lcd)
    DrawInstrumentLcd((*instrument_lcd)[0], (*instrument_lcd)[1], (*instrument_lcd)[2]);
}

const QImage& GroupPanel::Picture() {
  NeedPicture();
  // Reached without a painter when no picture was put off, as on a panel that was never shown;
  // such a picture gets no parameter controls here.
  if (!bgh) MakePicture();
  return panel_picture;
}

void GroupPanel::NeedPicture() {
  // While PaintFromModel runs, bgh is open on the widget, so the nested calls from ShowEditBuffer
  // and DrawBackG find a painter and do not start a picture in the middle of a paint.
  if (from_model_ && !bgh) MakeShownPicture();
}

void GroupPanel::MakeShownPicture() {
  // Cleared before drawing, since ShowEditBuffer calls NeedPicture again and must find nothing
  // left to make.
  from_model_ = false;
  const QSize size = KindSize();
  NewBuffer(size.width(), size.height());
  DrawAsShown();
}

void GroupPanel::DrawAsShown() {
  const bool shown = panel_shown;
  // The ground is drawn with the visibility flag as it stood before the show, and the true flag is
  // back before the refresh. Drawing both under one flag could differ from what an immediate show
  // would have drawn.
  panel_shown = shown_before_;
  DrawPicture();
  panel_shown = shown;
  ShowEditBuffer();
}

bool GroupPanel::PaintFromModel(const QRect& area) {
  auto painter = std::make_unique<QPainter>(this);
  // Only where a panel pixel is a screen pixel does the screen show what
  // the picture would.
  const QTransform& device = painter->deviceTransform();
  // Anything beyond a translation, such as a 1.5 scale, or a fractional offset such as 10.5, makes
  // panel and screen pixels differ. Returning here also destroys the local painter, so paintEvent
  // can open its own on the widget.
  if (device.type() > QTransform::TxTranslate || device.dx() != std::round(device.dx()) ||
      device.dy() != std::round(device.dy())) {
    return false;
  }
  // The state a painter opened on a picture starts with, not the widget's.
  painter->setPen(QPen());
  painter->setBrush(QBrush());
  painter->setBackground(QBrush(Qt::white));
  painter->setBackgroundMode(Qt::TransparentMode);
  painter->setLayoutDirection(Qt::LayoutDirectionAuto);
  painter->setFont(QFont());
  painter->fillRect(area, Qt::black);  // NewBuffer's fill
  // From here every routine that draws through bgh reaches the widget.
  bgh = std::move(painter);
  // Stays set after the paint, so the next ShowMe makes the real picture instead of putting it off
  // again.
  painted_from_model_ = true;
  // The refresh ends in Redraw, and an update() requested during a paint would schedule another
  // paint, and so on without end.
  quiet_ = true;
  DrawAsShown();
  quiet_ = false;
  // A painter on a widget must be closed before its paint event ends. from_model_ stays true, so a
  // later paint draws from the model again.
  DropPainter();
  return true;
}

void GroupPanel::InitializeGroups(int layer) {
  // Set before the Init routines run, because ScanGroup and AppendList add the layer's base to
  // each number. Both only append, so a second call would find the earlier numbers still in the
  // list unless they were cleared.
  group_layer = layer;
  switch (group_type) {
    case 1: InitInst1(); break;
    case 2: InitInst2(); break;
    case 3: InitOsc(); break;
    case 4: InitFlt(); break;
    case 5: InitAmp(); break;
    case 6: InitEnv3(); break;
    case 7: InitEnv4(); break;
    case 8: InitFx1(); break;
    case 9: InitFx2(); break;
    case 10: InitLfo1(); break;
    case 11: InitLfo2(); break;
    case 12: InitLfo3(); break;
    case 13: InitLfo4(); break;
    case 14: InitGlid(); break;
    case 15: InitClk(); break;
    case 16: InitArp(); break;
    case 17: InitSeq(); break;
    case 18: InitMix(); break;
    case 20: InitMisc(); break;
    case 21: InitUni(); break;
    case 22: InitCnt(); break;
    case 23: InitMods(); break;
    case 24: InitDisplay(); break;
    default: break;  // 19 and unknown kinds stay empty
  }
  if (group_type == kDisplayKind && layer > 0) {
    // With -1 the loops of SetGroupFromBytes and FindControl do not run, whatever control_numbers
    // holds.
    last_control = -1;
    return;
  }
  // A list of 12 numbers gives 11, and an empty one gives -1, which also means no controls.
  last_control = static_cast<int>(control_numbers.size()) - 1;
}

void GroupPanel::ShowEditBuffer() {
  NeedPicture();
  // The sequencer and instrument kinds return because their own routines do the whole refresh. The
  // envelope and LFO kinds do their special part and then go on to the byte-by-byte refresh below.
  switch (group_type) {
    case kSequencerKind: ShowSequencerValues(); return;
    case 1: ShowInstrument1Values(); return;
    case 2: ShowInstrument2Values(); return;
    case 4: SetEnvelopesFLT(); break;
    case 5: SetEnvelopesVCA(); break;
    case 6: SetEnvelopesENV3(); break;
    case 7: SetEnvelopesENV4(); break;
    // The four sync parameters lie 12 apart, one per LFO; on layer B the first is 2048 + 255 =
    // 2303.
    case 10: SetLfo(LayerBase() + 255, true); break;
    case 11: SetLfo(LayerBase() + 267, true); break;
    case 12: SetLfo(LayerBase() + 279, true); break;
    case 13: SetLfo(LayerBase() + 291, true); break;
    default: break;
  }
  SetGroupFromBytes();
  Redraw(false);
}

void GroupPanel::SetGroupFromBytes() {
  const auto& data = edit_.program().data_bytes;
  for (int i = 0; i <= last_control && i < static_cast<int>(control_numbers.size()); ++i) {
    const int n = control_numbers[static_cast<size_t>(i)];
    ParameterWidget* control = ParameterControl(n);
    if (control == nullptr) continue;
    control->SetValueSilently(data[static_cast<size_t>(n)]);
    // Draws without asking for a repaint; ShowEditBuffer requests a single one for the whole panel
    // after the loop.
    DrawBackG(n, false);
  }
}

void GroupPanel::SetShownValue(int n, int v, bool redraw) {
  // The picture first: making it sets every control from the edit buffer.
  NeedPicture();
  ParameterWidget* control = ParameterControl(n);
  if (control == nullptr) return;
  control->SetValueSilently(v);
  DrawBackG(n, redraw);
}

void GroupPanel::DrawParameter(int n, bool redraw) { DrawBackG(n, redraw); }

void GroupPanel::DrawBackG(int n, bool refresh) {
  NeedPicture();
  ParameterWidget* control = ParameterControl(n);
  // Without a painter only the control's value has changed, and drawing waits until a picture or a
  // paint from the model shows it.
  if (control == nullptr || !bgh) return;
  control->DrawOnPanel(*bgh);
  if (refresh)
    RedrawRect(control->left_px, control->top_px, control->width_px, control->height_px, false);
}

void GroupPanel::SetSize() {
  const QSize size = KindSize();
  resize(std::max(size.width(), 0), std::max(size.height(), 0));
  DropPainter();
  // A null image makes paintEvent draw nothing and tells EventOpen that the panel still needs its
  // size.
  panel_picture = QImage();
  width_px = this->width();
  height_px = this->height();
}

void GroupPanel::SetPosition(int left, int top) {
  left_px = left;
  top_px = top;
  if (x() != left || y() != top) move(left, top);
}

void GroupPanel::ShowMe() {
  // A panel that painted from its model has its picture due.
  if (painted_from_model_) NeedPicture();
  // A shown panel's picture has every value already: values and whole
  // programs reach the pictures of the shown panels as they come.
  const bool refresh = !panel_shown || !bgh;
  // Shown before its window is (for the window's first frame), a panel
  // without a picture leaves it to its first paint, also when shown again
  // before that paint: the refresh below then only sets the model, which
  // that paint draws.
  const bool from_model = !bgh && !painted_from_model_ && (from_model_ || !window()->isVisible());
  // Recorded only by the first show that puts the picture off. A second show before the first
  // paint would find panel_shown already true and lose the earlier state.
  if (from_model && !from_model_) shown_before_ = panel_shown;
  if (from_model && instrument_lcd) {
    // What the picture would have read now: the sample list, so that a
    // problem with it is told among the start's.
    (void)InstrumentLcdLines(samples_.Samples(), (*instrument_lcd)[0], (*instrument_lcd)[1],
                             (*instrument_lcd)[2]);
  }
  if (!bgh && !from_model) MakePicture();
  setVisible(true);
  panel_shown = true;
  // Off during the refresh, or its NeedPicture would make the very picture being put off. With no
  // bgh, DrawBackG then returns early and the refresh sets values only; the line after it restores
  // the choice.
  from_model_ = false;
  if (refresh) ShowEditBuffer();
  from_model_ = from_model;
}

void GroupPanel::HideMe() {
  setVisible(false);
  panel_shown = false;
  // Like any hidden panel without a picture, it keeps its model only.
  from_model_ = false;
}

void GroupPanel::Redraw(bool /*erase*/) {
  if (!quiet_) update();
}

void GroupPanel::RedrawRect(int x, int y, int width, int height, bool /*erase*/) {
  if (!quiet_) update(x, y, width, height);
}

void GroupPanel::SyncSetValue(bool refresh_now) {
  NeedPicture();
  if (!bgh) return;
  const bool linked = edit_.sync_switches().layers_linked;
  const QImage& lamp = linked ? pictures_.LedCh1() : pictures_.LedCh0();
  bgh->drawImage(30, 304, lamp);
  if (refresh_now) RedrawRect(30, 304, lamp.width(), lamp.height(), false);
}

bool GroupPanel::LayerSyncIsMe(int x, int y) const {
  return x > 30 && x < 130 && y > 304 && y < 328;
}

void GroupPanel::ToggleLayerSync() {
  ProgramParameters::SetParSync(edit_, !edit_.sync_switches().layers_linked);
}

bool GroupPanel::IsLeftCorner(int x, int y) const {
  return width() > 60 && x < 20 && y < 20 && edit_.program().GroupFilterCopyOK(group_type);
}

int GroupPanel::FindControl(int x, int y) const {
  for (int i = 0; i <= last_control && i < static_cast<int>(control_numbers.size()); ++i) {
    const int n = control_numbers[static_cast<size_t>(i)];
    const ParameterWidget* c = ParameterControl(n);
    if (c == nullptr || !c->visible) continue;
    // Edges do not count: a control at left 100 with width 20 is hit from x 101 to 119. Where
    // controls overlap, the one listed first wins.
    if (c->left_px < x && x < c->left_px + c->width_px && c->top_px < y &&
        y < c->top_px + c->height_px)
      return n;
  }
  return -1;
}

bool GroupPanel::MouseDown(int x, int y, bool contextual) {
  NeedPicture();
  // 1, 2: the group's copy-and-paste menu.
  if (contextual || IsLeftCorner(x, y)) {
    edit_.program().PopUpGroupMenu(group_layer, group_type, x, y);
    return false;
  }
  // 3, 4: the envelope graph.
  pressed_on_envelope = false;
  // The graph works in its own coordinates, so its corner is subtracted. The flag then sends the
  // drags and the release to the graph, even when the pointer leaves it.
  if (group_type >= 4 && group_type <= 7 && envelope_graph && envelope_graph->IsMe(x, y)) {
    pressed_on_envelope = true;
    return envelope_graph->MouseDown(x - envelope_graph->left_px, y - envelope_graph->top_px);
  }
  // 5..7: the drawn controls of the sequencer and display panels.
  if (group_type == kSequencerKind || group_type == kDisplayKind) {
    // An empty answer means no drawn control was hit and the press goes on; a contained false ends
    // it here.
    if (const std::optional<bool> answer = PressDrawnControls(x, y)) return *answer;
  }
  // 8: the instrument display asks for the sample window, then the press goes on.
  if ((group_type == 1 || group_type == 2) && IsInstrumentDisplay(x, y))
    emit SampleBrowserRequested(group_layer, group_type);
  // 9: the parameter control under the pointer.
  const int n = FindControl(x, y);
  if (n == -1) return false;
  // Remembered so that MouseDrag and MouseUp reach this control wherever the pointer goes
  // meanwhile.
  current_control = n;
  ParameterWidget* c = ParameterControl(n);
  if (c == nullptr || !c->visible) return false;
  return c->MouseDown(x - c->left_px, y - c->top_px);
}

void GroupPanel::MouseDrag(int x, int y) {
  NeedPicture();
  if (pressed_on_envelope) {
    if (envelope_graph)
      envelope_graph->MouseDrag(x - envelope_graph->left_px, y - envelope_graph->top_px);
    EnvelopePaint();
    return;
  }
  if (ParameterWidget* c = ParameterControl(current_control))
    c->MouseDrag(x - c->left_px, y - c->top_px, preferences_);
}

void GroupPanel::MouseUp(int x, int y) {
  NeedPicture();
  if (pressed_on_envelope && envelope_graph) {
    // Ends the graph's drag state before EnvelopePaint draws it, so the released graph is not
    // painted as held.
    envelope_graph->drag_on = false;
    envelope_graph->holding = false;
    EnvelopePaint();
  }
  if (group_type == kSequencerKind || group_type == kDisplayKind) ReleaseDrawnControls(x, y);
  if (ParameterWidget* c = ParameterControl(current_control))
    c->MouseUp(x - c->left_px, y - c->top_px);
}

void GroupPanel::MouseMove(int x, int y) {
  mouse_x = x;
  mouse_y = y;
  if (IsLeftCorner(x, y)) {
    setCursor(MousePointerCross());
  } else {
    unsetCursor();
  }
}

// The wheel acts where the event says the pointer is. Working at the last
// move position instead would edit a control the pointer has left, after a
// page switch or a panel move without a pointer move.
bool GroupPanel::WheelTurnsControlAt(int x, int y) const {
  // Has to match the band test in MouseWheel, or a turn would be both used by the panel and passed
  // on, or by neither.
  if ((group_type == 1 || group_type == 2) && IsInstrumentDisplay(x, y) && y < 64) return true;
  const int n = FindControl(x, y);
  const ParameterWidget* c = n == -1 ? nullptr : ParameterControl(n);
  return c != nullptr && c->visible;
}

bool GroupPanel::MouseWheel(int x, int y, int /*delta_x*/, int delta_y) {
  if ((group_type == 1 || group_type == 2) && IsInstrumentDisplay(x, y) && y < 64) {
    const int offset = (group_type == 2 ? kInstrumentStep : 0) + LayerBase();
    // For example, y 50 on instrument 2 of layer B turns parameter 35 + 65 + 2048 = 2148, and y 20
    // on instrument 1 of layer A turns 36.
    const int n = (y < 44 ? kCategory1 : kSelect1) + offset;
    if (ParameterWidget* c = ParameterControl(n)) c->MouseWheel(delta_y, preferences_);
    // The answer is false even when a control was turned; WheelTurnsControlAt is what reports that
    // the wheel was used.
    return false;
  }
  const int n = FindControl(x, y);
  if (n == -1) return false;
  ParameterWidget* c = ParameterControl(n);
  if (c == nullptr || !c->visible) return false;
  return c->MouseWheel(delta_y, preferences_);
}

void GroupPanel::paintEvent(QPaintEvent* event) {
  if (!panel_shown) return;
  const QRect r = event->rect();
  if (from_model_ && !bgh) {
    if (PaintFromModel(r)) return;
    // The direct paint was refused, so the picture is made after all and copied below like any
    // other.
    MakeShownPicture();
  }
  if (panel_picture.isNull()) return;
  QPainter p(this);
  // Copies only the exposed rectangle, from the same place in the picture, so a small RedrawRect
  // stays cheap.
  p.drawImage(r.topLeft(), panel_picture, r);
}

void GroupPanel::EventOpen() {
  // SetSize throws the picture away, so a panel that already has one is left alone.
  if (panel_picture.isNull()) SetSize();
}

bool GroupPanel::EventMouseDown(int x, int y) { return MouseDown(x, y, IsContextualClick()); }
void GroupPanel::EventMouseDrag(int x, int y) { MouseDrag(x, y); }
void GroupPanel::EventMouseUp(int x, int y) { MouseUp(x, y); }
void GroupPanel::EventMouseMove(int x, int y) { MouseMove(x, y); }
bool GroupPanel::EventMouseWheel(int x, int y, int delta_x, int delta_y) {
  return MouseWheel(x, y, delta_x, delta_y);
}

void GroupPanel::ScanGroup(int lo, int hi) {
  const int b = LayerBase();
  for (int i = lo; i <= hi; ++i) {
    // The group is looked up under the layer-A number i, while b + i is stored: on layer B, 100 is
    // tested and 2148 is listed. Numbers whose control does not exist yet are skipped, so the
    // controls must be built before the panel.
    const ParameterWidget* c = ParameterControl(i);
    if (c != nullptr && c->group_index == group_type) control_numbers.push_back(b + i);
  }
}

void GroupPanel::AppendList(std::initializer_list<int> numbers) {
  const int b = LayerBase();
  // Takes layer-A numbers and keeps their order, which is also the order of refresh and hit test.
  for (int n : numbers) control_numbers.push_back(b + n);
}
